/*
 * Reads the tavern's daily offers from the save and turns one of them into an owned hero. An offer
 * is a hero type stored as the count of a slot item, and 0 marks an empty slot.
 */
#include "resources/FieldCamps.h"

#include "save/HeroData.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/StockCheck.h"

namespace {

int slotOf(int heroType) {
    for (int slot = 1; slot <= kFieldTavernSlots; ++slot) {
        if (PlayData::data()->getItemCountOnly(itemtype::kFieldTavernSlot, slot) == heroType) {
            return slot;
        }
    }
    return 0;
}

}  // namespace

std::vector<int> fieldTavernHeroes() {
    std::vector<int> heroes;
    for (int slot = 1; slot <= kFieldTavernSlots; ++slot) {
        const int hero = PlayData::data()->getItemCountOnly(itemtype::kFieldTavernSlot, slot);
        if (hero != 0) {
            heroes.push_back(hero);
        }
    }
    return heroes;
}

int recruitFieldHero(int heroType) {
    // Types below 1 are refused here because slotOf(0) would match an empty slot. The slot is
    // looked up before the stock, so a type not on offer causes no shortage notice.
    const int slot = heroType > 0 ? slotOf(heroType) : 0;
    if (slot == 0 || !itemCountCheckMore(kFieldHeroPriceItems, kFieldHeroPriceCounts, 2)) {
        return 0;
    }
    PlayData* player = PlayData::data();
    int seq = 0;
    const bool recruited = player->transact([&] {
        player->subItems(itemtype::kGoods, kFieldHeroPriceItems, kFieldHeroPriceCounts, 2);
        JiuguanHeroData candidate;
        player->createJiuguanHero(heroType, kFieldHeroGrade, &candidate);
        seq = player->ownInitHero(&candidate);
        player->setItemCount(itemtype::kFieldTavernSlot, slot, 0);
        // A zero seq makes the transaction fail, so the price and the slot stay as they were.
        return seq != 0;
    });
    if (!recruited) {
        return 0;
    }
    // Runs only after the transaction has succeeded, so a refused recruitment counts towards
    // nothing.
    player->checkAchieve(achievekind::kHeroBought, kFieldHeroGrade);
    return seq;
}
