// Hero and equipment rows read at launch: values the rules cannot produce are brought back into
// range once, and written back, so every page and the battle read sound numbers.
#include <algorithm>
#include <map>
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

std::string equipColumn(int slot) {
    return "equip" + std::to_string(slot);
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

void PlayData::repairEquipRows() {
    DBUtil* db = DBUtil::getInstance();
    std::map<int, int> holderOf;  // piece seq -> the first hero wearing it
    for (const DbRow& row : db->searchData("select * from hero order by seq")) {
        const HeroData hero = heroFromRow(row);
        for (int slot = 1; slot <= kHeroEquipSlots; ++slot) {
            const int piece = hero.equip[slot - 1];
            if (piece == 0) {
                continue;
            }
            const auto [first, added] = holderOf.emplace(piece, hero.seq);
            if (!added) {
                engine::logWarning("equipment piece %d is worn by heroes %d and %d; hero %d keeps it", piece,
                                   first->second, hero.seq, first->second);
                db->updateData("update hero set " + equipColumn(slot) + " = 0 where seq = ?", {hero.seq});
            }
        }
    }
    for (const DbRow& row : db->searchData("select seq from equip where isown = 1")) {
        const int piece = rowInt(row, "seq");
        if (auto worn = holderOf.find(piece); worn != holderOf.end()) {
            engine::logWarning("equipment piece %d is worn by hero %d and in the store; the hero keeps it", piece,
                               worn->second);
            db->updateData("update equip set isown = 0 where seq = ?", {piece});
        }
    }
}
