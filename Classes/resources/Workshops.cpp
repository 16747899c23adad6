/*
 * Computes what each workshop produces and moves workers between the workshops and the idle pool.
 * Levels, workers and the pool are read from the save on each call, while the produce dictionary
 * is a cache of totals by goods. Moving a worker does not touch that cache, so the caller has to
 * run refreshWorkshopProduce afterwards.
 */
#include "resources/Workshops.h"

#include <optional>
#include <set>

#include "save/BuildingIds.h"
#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace {

constexpr int kMessageWorkerRemoved = 130;
constexpr int kMessageWorkshopFull = 131;
constexpr int kMessageWorkerAdded = 132;
constexpr int kMessageNoWorkerBuildHouses = 133;
constexpr int kMessageNoWorker = 134;

// Empty until getProduceDic first builds it; resetWorkshops empties it again.
std::optional<ProduceDic> dictionary;
std::set<int> reportedWorkshops;
int lastPayout = 0;

int levelOf(int id) {
    return PlayData::data()->getItemCountOnly(itemtype::kBuildingLevel, id);
}

int maxLevelOf(int id) {
    const tagTBuildingCfg* record = DataConfigMgr::GetInstance()->getBuildingCfg(static_cast<unsigned short>(id));
    return record == nullptr ? 0 : record->maxLevel;
}

// Writes the workshop's workers as `workers` and the pool moved by `poolDelta`, in one transaction.
bool moveWorkers(int workshop, int workers, int poolDelta) {
    PlayData* player = PlayData::data();
    // The workshop and the pool change together, so a failed save can neither lose a worker nor
    // create one.
    return player->transact([&] {
        // The workshop gets an absolute number but the pool a difference: adding a third worker
        // writes 3 here and -1 below.
        player->setItemCount(itemtype::kWorkers, workshop, workers);
        player->addMacros(counter::kIdleWorkers, poolDelta);
        return true;
    });
}

}  // namespace

// The bonus is added once per workshop, not per worker: 3 per worker with 4 workers and a bonus of
// 5 gives 17, and with no workers still 5. Goods outside the workshop range give 0, which also
// keeps the array index valid.
int getRealCount(int goods, int perWorker, int workers) {
    if (goods < goods::kFirstWorkshopGood || goods > goods::kLastWorkshopGood) {
        return 0;
    }
    const int bonus = PlayData::data()->gongfangBonus[goods - goods::kFirstWorkshopGood];
    return clampToInt(static_cast<long long>(perWorker) * workers + bonus);
}

// Returns false and leaves `out` untouched when the workshop is not built or its level has no row.
bool workshopProduce(int workshop, WorkshopProduce& out) {
    const int level = levelOf(workshop);
    if (level < 1) {
        return false;
    }
    const tagTBuildingLevelCfg* record = DataConfigMgr::GetInstance()->getBuildingLevelCfg(
        static_cast<unsigned short>(workshop), static_cast<unsigned short>(level));
    if (record == nullptr) {
        return false;
    }
    out.goods = record->productId;
    out.perWorker = record->amount;
    out.workers = workshopWorkers(workshop);
    out.total = getRealCount(out.goods, out.perWorker, out.workers);
    return true;
}

// Returned by reference so that the caller can store the time; getLastAutoGatherTime reads the
// same variable.
int& workshopPayoutTime() {
    return lastPayout;
}

int getLastAutoGatherTime() {
    return lastPayout;
}

int workersAtLevel(int level) {
    return building::kWorkersPerWorkshopLevel * level;
}

int workshopCapacity(int workshop) {
    return workersAtLevel(levelOf(workshop));
}

// Limits the stored number to 0 up to the capacity, so output never counts more workers than the
// level allows. With a capacity of 10, a stored 12 counts as 10 and a stored -1 as 0. The save
// itself is not changed here.
int workshopWorkers(int workshop) {
    const int stored = PlayData::data()->getWorkerCount(workshop);
    const int capacity = workshopCapacity(workshop);
    if (stored > capacity) {
        // The card redraws often, so an excess is logged only once per workshop.
        if (reportedWorkshops.insert(workshop).second) {
            engine::logWarning("Workshop %d holds %d workers, more than its %d: counted as %d", workshop, stored,
                               capacity, capacity);
        }
        return capacity;
    }
    return stored < 0 ? 0 : stored;
}

int addWorkerToWorkshop(int workshop) {
    PlayData* player = PlayData::data();
    // The idle pool is checked before the capacity, so with no idle workers a full workshop
    // reports the missing worker.
    if (player->getMacrosCount(counter::kIdleWorkers) < 1) {
        // The text that mentions houses is chosen only while the houses can still be raised.
        return levelOf(building::kHouses) < maxLevelOf(building::kHouses) ? kMessageNoWorkerBuildHouses
                                                                          : kMessageNoWorker;
    }
    const int workers = workshopWorkers(workshop);
    if (workers >= workshopCapacity(workshop)) {
        return kMessageWorkshopFull;
    }
    // A failed transaction returns 0, and the caller then shows no message.
    return moveWorkers(workshop, workers + 1, -1) ? kMessageWorkerAdded : 0;
}

int removeWorkerFromWorkshop(int workshop) {
    const int workers = workshopWorkers(workshop);
    if (workers < 1) {
        return 0;
    }
    return moveWorkers(workshop, workers - 1, 1) ? kMessageWorkerRemoved : 0;
}

ProduceDic& getProduceDic() {
    if (!dictionary) {
        dictionary.emplace();
        for (int workshop = building::kFirstWorkshop; workshop <= building::kLastWorkshop; ++workshop) {
            WorkshopProduce produce;
            // Workshops without a level or a level row get no entry.
            if (workshopProduce(workshop, produce)) {
                (*dictionary)[produce.goods] = produce.total;
            }
        }
    }
    return *dictionary;
}

void refreshWorkshopProduce(int workshop) {
    WorkshopProduce produce;
    if (workshopProduce(workshop, produce)) {
        // If the dictionary does not exist yet, this call first builds it in full and then writes
        // the one entry.
        getProduceDic()[produce.goods] = produce.total;
    }
}

void resetWorkshops() {
    dictionary.reset();
    lastPayout = 0;
    // Clearing the set lets the same workshop be logged again after a reset.
    reportedWorkshops.clear();
}
