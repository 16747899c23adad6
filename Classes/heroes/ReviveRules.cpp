/*
 * Prices a revival by star and grade, then takes the gold and revives the hero in one transact
 * call.
 */
#include "heroes/ReviveRules.h"

#include <iterator>

#include "save/HeroData.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

constexpr int kNeedGold[] = {100, 1000, 3000, 8000, 12000, 100000};
constexpr int kCountedFromStar = 3;

}  // namespace

int revivePrice(int star, int grade) {
    if (star < 1 || star > static_cast<int>(std::size(kNeedGold))) {
        return 0;
    }
    const int base = kNeedGold[star - 1];
    // Each grade above 1 adds a tenth of the base: star 2 at grade 3 costs 1000 + 200 = 1200.
    return base + static_cast<int>(static_cast<float>(base) * static_cast<float>(grade - 1) * 0.1f);
}

bool reviveHero(int seq) {
    PlayData* player = PlayData::data();
    const HeroData hero = player->getHero(seq);
    if (hero.id == -1 || !hero.isdie) {
        return false;
    }
    const int price = revivePrice(hero.star, hero.level);
    const bool revived = player->transact([&] {
        // A price of 0, given for a star outside the table, refuses the revival instead of making
        // it free.
        if (price < 1 || player->getItemCount(itemtype::kGoods, goods::kGold) < price) {
            return false;
        }
        player->addItem(itemtype::kGoods, goods::kGold, -price);
        player->heroRevive(seq);
        return true;
    });
    // Counted only once the payment and revival have gone through.
    if (revived && hero.star >= kCountedFromStar) {
        player->checkAchieve(achievekind::kHeroRevived, hero.star);
    }
    return revived;
}
