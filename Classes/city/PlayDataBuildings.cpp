// Building state: unlocked (item type 4), level (type 5) and workers (type 6), with the side
// effects of building and upgrading.
#include "city/MainCityLayer.h"
#include "data/DataConfigMgr.h"
#include "save/BuildingIds.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

constexpr int kNewBuildingNotice = 1;
constexpr int kNewTroopNotice = 4;
constexpr int kNewWorkshopNotice = 6;

constexpr int kFirstTroop = 5001;

}  // namespace

void PlayData::unlockBuilding(int id) {
    addItem(itemtype::kBuildingUnlocked, id, 1, nullptr);
    // The workshop hall is built in the same step as it is unlocked, so it gets no new-building
    // notice.
    if (id != building::kWorkshopHall) {
        addNewNotice(kNewBuildingNotice, id);
    }
}

void PlayData::buildBuilding(int id) {
    // The level and what comes with it are saved together.
    transact([&] {
        // The level before this build: 0 means first construction, which the cases below rely on.
        const int before = getItemCountOnly(itemtype::kBuildingLevel, id);
        setItemCount(itemtype::kBuildingLevel, id, before + 1);

        if (const tagTBuildingCfg* record =
                DataConfigMgr::GetInstance()->getBuildingCfg(static_cast<unsigned short>(id))) {
            const int unlocks = record->unlockBuilding;
            // 0 stands for no follow-up building. One that is already built is not unlocked again,
            // which would also repeat its notice.
            if (unlocks != 0 && !isBuildingBuilt(unlocks)) {
                unlockBuilding(unlocks);
            }
        }

        switch (id) {
            case building::kHouses:
                // The workshops open with the first level only, while the idle workers below are
                // added at every level.
                if (before == 0) {
                    for (int workshop = building::kFirstWorkshop; workshop <= building::kLastWorkshop; ++workshop) {
                        unlockBuilding(workshop);
                    }
                }
                addMacros(counter::kIdleWorkers, building::kWorkersPerHouseLevel);
                break;
            case building::kResourceOffice: refreshZiyuandian(false); break;
            case building::kBarracks:
                // Each barracks level opens one troop: the first build (before = 0) gives 5001,
                // the step from level 2 to 3 gives 5003.
                setItemCount(itemtype::kTroopUnlocked, kFirstTroop + before, 1);
                addNewNotice(kNewTroopNotice, kFirstTroop + before);
                break;
            case building::kFirstWorkshop:
                // The workshop hall comes with the first workshop.
                if (before == 0) {
                    unlockBuilding(building::kWorkshopHall);
                    // Calls this method again inside the running transaction, so the hall gets its
                    // own level, table unlock and notice together with the workshop's.
                    buildBuilding(building::kWorkshopHall);
                }
                break;
            default: break;
        }

        MainCityLayer* city = MainCityLayer::getRunningCityLayer();
        // The first matching range wins. In the two named ranges the id itself is the notice key,
        // so it must fit a signed char; later ids share one workshop key and travel as the value.
        if (id >= building::kAchievements && id <= building::kTrialGround) {
            addNewNotice(static_cast<signed char>(id), 0);
        } else if (id >= building::kEternalTower && id <= building::kTrainingGround) {
            addNewNotice(static_cast<signed char>(id), 0);
            // With no city running, only the player state changes and there is no button to show.
            if (city != nullptr) {
                city->setBuildingShow(id, true);
            }
        } else if (id > building::kHouses) {
            addNewNotice(kNewWorkshopNotice, id);
        }

        // Kept apart from the chain above so that the lair can get a notice as well. Its level is
        // already set here, which showFeilong needs.
        if (id == building::kDragonLair && city != nullptr) {
            city->showFeilong();
        }
        return true;
    });
}

void PlayData::addWorkerToBuilding(int id, int delta) {
    addItem(itemtype::kWorkers, id, delta, nullptr);
}
