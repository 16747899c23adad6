// Building state: unlocked (item type 4), level (type 5) and workers (type 6), with the side
// effects of building and upgrading.
#include "data/DataConfigMgr.h"
#include "save/PlayData.h"

namespace {

constexpr int kUnlocked = 4;
constexpr int kLevel = 5;
constexpr int kWorkers = 6;
constexpr int kIdleWorkers = 8;  // counter

constexpr int kNewBuildingNotice = 1;
constexpr int kNewTroopNotice = 4;
constexpr int kNewWorkshopNotice = 6;

constexpr int kHouses = 10;
constexpr int kWorkshopHall = 6;
constexpr int kFirstWorkshop = 11;
constexpr int kLastWorkshop = 17;
constexpr int kBarracks = 4;
constexpr int kResourcePointOffice = 8;

}  // namespace

void PlayData::unlockBuilding(int id) {
    addItem(kUnlocked, id, 1, nullptr);
    if (id != kWorkshopHall) {
        addNewNotice(kNewBuildingNotice, id);
    }
}

void PlayData::buildBuilding(int id) {
    const int before = getItemCountOnly(kLevel, id);
    setItemCount(kLevel, id, before + 1);

    if (const tagTBuildingCfg* building = DataConfigMgr::GetInstance()->getBuildingCfg(static_cast<unsigned short>(id))) {
        const int unlocks = building->unlockBuilding;
        if (unlocks != 0 && !isBuildingBuilt(unlocks)) {
            unlockBuilding(unlocks);
        }
    }

    switch (id) {
        case kHouses:
            if (before == 0) {
                for (int workshop = kFirstWorkshop; workshop <= kLastWorkshop; ++workshop) {
                    unlockBuilding(workshop);
                }
            }
            addMacros(kIdleWorkers, 4);
            break;
        case kResourcePointOffice:
            refreshZiyuandian(false);
            break;
        case kBarracks:
            setItemCount(9, 5001 + before, 1);
            addNewNotice(kNewTroopNotice, 5001 + before);
            break;
        case kFirstWorkshop:
            // The workshop hall comes with the first workshop.
            if (before == 0) {
                unlockBuilding(kWorkshopHall);
                buildBuilding(kWorkshopHall);
            }
            break;
        default:
            break;
    }

    if ((id >= 2 && id <= 9) || (id >= 30 && id <= 33)) {
        addNewNotice(static_cast<signed char>(id), 0);
    } else if (id > kHouses) {
        addNewNotice(kNewWorkshopNotice, id);
    }
}

void PlayData::addWorkerToBuilding(int id, int delta) {
    addItem(kWorkers, id, delta, nullptr);
}
