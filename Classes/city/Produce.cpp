/*
 * Looks up the hall's saved level in the building-level table and adds the player's bonus to the
 * amount found.
 */
#include "city/Produce.h"

#include <algorithm>

#include "data/DataConfigMgr.h"
#include "save/BuildingIds.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

int domesticHallGold() {
    const PlayData* player = PlayData::data();
    // A hall still at level 0 pays as level 1.
    const int level = std::max(player->getItemCountOnly(itemtype::kBuildingLevel, building::kHall), 1);
    const tagTBuildingLevelCfg* record =
        DataConfigMgr::GetInstance()->getBuildingLevelCfg(building::kHall, static_cast<unsigned short>(level));
    const int base = record != nullptr ? record->amount : 0;
    // Added as long long so that clampToInt sees the true sum.
    return clampToInt(static_cast<long long>(base) + player->neizhengBonus);
}
