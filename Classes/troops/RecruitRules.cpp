/*
 * Turns table prices into what the player pays, and stocks into the largest count to offer.
 * maximumCount() asks realCost() for its prices, so the offered maximum and the charged cost
 * follow the same rounding.
 */
#include "troops/RecruitRules.h"

#include <algorithm>
#include <cstdint>

#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace recruit {

int realCost(const tagTBingzhongCfg& troop, int item, int perUnit, int n) {
    const int64_t plain = static_cast<int64_t>(n) * perUnit;
    if (troop.special != 0) {
        return static_cast<int>(std::min<int64_t>(plain, PlayData::kMaxItemCount));
    }
    PlayData* player = PlayData::data();
    const double percent = item == goods::kGold ? player->recruitGoldPercent : player->recruitMaterialPercent;
    // For 3 units at 50 and a percent of -25 this is 150 * 0.75 = 112.5, cut to 112. The percent
    // applies to the whole sum, so rounding happens once and not per unit.
    const double cost = static_cast<double>(plain) * (percent / 100 + 1);
    return static_cast<int>(std::clamp(cost, 1.0, static_cast<double>(PlayData::kMaxItemCount)));
}

int maximumCount(const tagTBingzhongCfg& troop) {
    PlayData* player = PlayData::data();
    int maximum = kMaxCount;
    for (int slot = 0; slot < 3; ++slot) {
        const int item = troop.costItemId[slot];
        const int perUnit = troop.costAmount[slot];
        // An unused cost slot sets no limit, and skipping it keeps the unit price below from being
        // 0.
        if (item == 0 || perUnit <= 0) {
            continue;
        }
        const int stock = player->getItemCount(itemtype::kGoods, item);
        const int unit = realCost(troop, item, perUnit, 1);
        // The truncated price of n units may exceed n unit prices: step back until it fits.
        int n = std::min(maximum, stock / unit);
        // At price 5 and -25 percent one unit costs 3.75, cut to 3, so a stock of 10 suggests 3
        // units. Those cost 11, so n drops to 2, which cost 7.
        while (n > 0 && realCost(troop, item, perUnit, n) > stock) {
            --n;
        }
        // The next slot starts from this smaller count, so the scarcest material decides.
        maximum = std::min(maximum, n);
    }
    return std::max(maximum, 1);
}

bool canRecruit(const tagTBingzhongCfg& troop) {
    return troop.special == 0 && PlayData::data()->getItemCountOnly(itemtype::kTroopUnlocked, troop.id) >= 1;
}

}  // namespace recruit
