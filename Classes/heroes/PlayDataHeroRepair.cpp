// Hero rows read at launch: a star or experience the rules cannot produce is brought back into
// range once, and written back, so every page and the battle read sound numbers.
#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"

namespace {

// The most experience a hero of this star can hold: below the next star's cost; at the top
// star, below the top star's own cost (the star-up that reached it left less than one
// material's worth).
long long expCeiling(const HeroData& hero) {
    HeroData below = hero;
    if (hero.star >= HeroData::kTopStar) {
        below.star = HeroData::kTopStar - 1;
    }
    return below.getStarupExp(1) - 1;
}

}  // namespace

void PlayData::repairHeroRows() {
    DBUtil* db = DBUtil::getInstance();
    for (const DbRow& row : db->searchData("select seq, star, level, exp from hero")) {
        const long long storedStar = std::strtoll(row.at("star").c_str(), nullptr, 10);
        const long long storedExp = std::strtoll(row.at("exp").c_str(), nullptr, 10);
        HeroData hero;
        hero.seq = rowInt(row, "seq");
        hero.level = rowInt(row, "level");
        hero.star = static_cast<int>(std::clamp<long long>(storedStar, 1, HeroData::kTopStar));
        hero.exp = static_cast<int>(std::clamp<long long>(storedExp, 0, expCeiling(hero)));
        if (hero.star == storedStar && hero.exp == storedExp) {
            continue;
        }
        engine::logWarning("hero row %d: star %lld with experience %lld cannot be reached; read as star %d with %d",
                           hero.seq, storedStar, storedExp, hero.star, hero.exp);
        db->updateData("update hero set star = ?, exp = ? where seq = ?", {hero.star, hero.exp, hero.seq});
    }
}
