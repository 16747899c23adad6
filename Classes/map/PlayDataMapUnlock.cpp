// Opening a map, and the one feature unlock each opening may grant.
#include "data/LocalLanguage.h"
#include "save/BuildingIds.h"
#include "map/WorldMapRules.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/Notices.h"

namespace {

constexpr int kAcademyOpenText = 155;
constexpr int kResourcePointsOpenText = 156;
constexpr int kTrialGroundOpenText = 157;
constexpr int kEternalTrialOpenText = 158;
constexpr int kWishingPoolOpenText = 368;
constexpr int kRoyalCityOpenText = 402;

// A feature's opening notice, shown once the opening is saved.
void noticeOnceSaved(PlayData* player, const char* text) {
    // Waits for the commit, so no notice announces an unlock that was not saved.
    player->afterCommit([text] { showStringCenter(text); });
}

}  // namespace

// Wraps the work in a transaction; grantMapUnlock has none of its own, which lets it call itself
// within the same one.
void PlayData::unlockMap(int id) {
    transact([&] {
        grantMapUnlock(id);
        return true;
    });
}

// Marks the map open, then grants at most one feature: the first in the chain whose map number is
// reached and which is still missing. Opening map 5 with the academy present but no resource
// office grants the office, and the tower waits for a later call.
void PlayData::grantMapUnlock(int id) {
    setItemCount(itemtype::kMapOpen, id, 1);
    // These special maps only open; their ids must not count as progress in the comparisons below.
    if (id == worldmap::kActivityMap || id == worldmap::kPowerScaledMap || id == worldmap::kWalledMap) {
        return;
    }
    if (id >= 2 && !isBuildingUnlock(building::kAcademy)) {
        setItemCount(itemtype::kBuildingUnlocked, 7, 1);
        noticeOnceSaved(this, localLanguage(kAcademyOpenText));
    } else if (id >= 3 && !isBuildingUnlock(building::kResourceOffice)) {
        setItemCount(itemtype::kBuildingUnlocked, 8, 1);
        noticeOnceSaved(this, localLanguage(kResourcePointsOpenText));
    } else if (id >= 4 && !isBuildingUnlock(building::kTrialGround)) {
        setItemCount(itemtype::kBuildingUnlocked, 9, 1);
        noticeOnceSaved(this, localLanguage(kTrialGroundOpenText));
    } else if (id >= 5 && !isBuildingBuilt(building::kEternalTower)) {
        buildBuilding(building::kEternalTower);
        noticeOnceSaved(this, localLanguage(kEternalTrialOpenText));
    } else if (id >= 7 && !isBuildingBuilt(building::kWishingWell)) {
        buildBuilding(building::kWishingWell);
        noticeOnceSaved(this, localLanguage(kWishingPoolOpenText));
    } else if (id >= 18 && !isMapOpen(worldmap::kWalledMap)) {
        // The nested call stops at the special-map check above, so it opens the walled map and
        // grants no second feature.
        grantMapUnlock(worldmap::kWalledMap);
        noticeOnceSaved(this, localLanguage(kRoyalCityOpenText));
    } else if (id >= 14 && !isBuildingBuilt(building::kTrainingGround)) {
        buildBuilding(building::kTrainingGround);
        noticeOnceSaved(this, "“修炼”已经解锁，去修炼更强的英雄技能吧！");
    } else if (id >= 15 && !isBuildingBuilt(building::kDragonLair)) {
        buildBuilding(building::kDragonLair);
        noticeOnceSaved(this, "“龙穴”已经解锁，挑战最强的封印之龙吧！");
    }
}
