/*
 * Works out prices, the contents of the construction list and the build itself from the config
 * tables and the player's save. Prices go through effectiveBuildingCost, so the amounts a row
 * shows and the amounts buildNextLevel subtracts come from the same calculation. Nothing is cached
 * here: each call reads the current level and percentages.
 */
#include "city/BuildingRules.h"

#include <algorithm>
#include <cmath>

#include "data/DataConfigMgr.h"
#include "save/BuildingIds.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace {

// Guide steps after which the tutorial no longer pins a building to the top of the list.
constexpr int kStepWorkshopBuilt = 27;
constexpr int kStepHousesBuilt = 25;

int levelOf(int id) {
    return PlayData::data()->getItemCountOnly(itemtype::kBuildingLevel, id);
}

// A building is pinned while its guide step is open, it is unlocked and it is still unbuilt;
// building it ends the pin even before the step finishes.
bool isPinned(int id, int step) {
    PlayData* player = PlayData::data();
    return !player->isLeadFinish(step) && player->isBuildingUnlock(id) && levelOf(id) == 0;
}

}  // namespace

int effectiveBuildingCost(int item, int base) {
    const PlayData* player = PlayData::data();
    // The percentage is a surcharge, or a discount when negative: base 30 at 15 percent is 34.5
    // and becomes 34.
    const double percent = item == goods::kGold ? player->goldCostPercent : player->materialCostPercent;
    // In double: a float factor such as 0.7f would make 1000 cost 699.
    return static_cast<int>(std::trunc(base * (percent / 100.0 + 1.0)));
}

BuildingCost buildingCostOfLevel(int id, int level) {
    BuildingCost cost;
    const tagTBuildingLevelCfg* record = DataConfigMgr::GetInstance()->getBuildingLevelCfg(
        static_cast<unsigned short>(id), static_cast<unsigned short>(level));
    if (record == nullptr) {
        return cost;
    }
    for (size_t slot = 0; slot < cost.items.size(); ++slot) {
        const int item = record->costItemId[slot];
        // Unused slots are skipped, not closed up, so items and amounts keep the record's slot
        // positions.
        if (item == 0) {
            continue;
        }
        cost.items[slot] = item;
        cost.amounts[slot] = effectiveBuildingCost(item, record->costAmount[slot]);
    }
    return cost;
}

int buildingMaxLevel(int id) {
    const tagTBuildingCfg* record = DataConfigMgr::GetInstance()->getBuildingCfg(static_cast<unsigned short>(id));
    return record == nullptr ? 0 : record->maxLevel;
}

std::vector<int> constructionListIds() {
    std::vector<int> ids;
    int pinned = 0;
    // The workshop wins if both qualify; at most one building is pinned.
    if (isPinned(building::kFirstWorkshop, kStepWorkshopBuilt)) {
        pinned = building::kFirstWorkshop;
    } else if (isPinned(building::kHouses, kStepHousesBuilt)) {
        pinned = building::kHouses;
    }
    if (pinned != 0) {
        ids.push_back(pinned);
    }
    for (const DbRow& row : PlayData::data()->getItemVector(itemtype::kBuildingUnlocked)) {
        const int id = rowInt(row, "id");
        // The pinned id is already in front, so it is skipped here to avoid a second row.
        if (id != pinned && levelOf(id) < buildingMaxLevel(id)) {
            ids.push_back(id);
        }
    }
    // Sorting with a pin would undo it: a pinned 11 would fall behind 10.
    if (pinned == 0) {
        std::sort(ids.begin(), ids.end());
    }
    return ids;
}

bool buildNextLevel(int id) {
    PlayData* player = PlayData::data();
    // The price is taken before buildBuilding raises the level; afterwards the same expression
    // would price the level after that.
    const BuildingCost cost = buildingCostOfLevel(id, levelOf(id) + 1);
    return player->transact([&] {
        player->buildBuilding(id);
        player->subItems(itemtype::kGoods, cost.items.data(), cost.amounts.data(), static_cast<int>(cost.items.size()));
        return true;
    });
}
