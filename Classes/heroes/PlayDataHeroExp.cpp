// Experience turning into stars.
#include "data/AssertLine.h"
#include "save/PlayData.h"

bool PlayData::heroGetExp(int seq, int gained) {
    const HeroData hero = getHero(seq);
    if (hero.id == -1) {
        LOG_ASSERT_LINE();
        return false;
    }
    int exp = hero.exp + gained;
    int stars = 0;
    // Costs are taken one star at a time, counted from the stored star. If the next two cost 100
    // and 200, 350 experience gives two stars and leaves 50. At kTopStar the rest is kept.
    while (hero.star + stars <= HeroData::kTopStar - 1 && exp >= hero.getStarupExp(stars + 1)) {
        exp -= hero.getStarupExp(stars + 1);
        ++stars;
    }
    DBUtil::getInstance()->updateData("update hero set star = ?, exp = ? where seq = ?", {hero.star + stars, exp, seq});
    return stars > 0;
}
