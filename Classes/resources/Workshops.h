// The seven workshops (buildings 11..17): what one payout of each grants, and moving workers
// between the idle pool and a workshop. The economy tick's produce dictionary and the workshop
// cards both read a payout through workshopProduce, so every bonus on it is added in
// getRealCount alone.
#pragma once

#include <map>

// What one workshop payout of `goods` grants: perWorker x workers plus the player's bonus on those
// goods for workshop goods 3..9; 0 for any other goods.
int getRealCount(int goods, int perWorker, int workers);

// One workshop's payout now, from its level record.
struct WorkshopProduce {
    int goods = 0;
    int perWorker = 0;
    int workers = 0;
    int total = 0;  // getRealCount(goods, perWorker, workers)
};
// False (nothing written) when the workshop is not built or its level record is missing.
bool workshopProduce(int workshop, WorkshopProduce& out);

inline constexpr int kWorkshopPayoutPeriod = 20;
// Time of the last workshop payout (Unix seconds; 0 until the economy tick's first pass with a
// known time). The economy tick keeps it; the workshop panel counts down from it.
int& workshopPayoutTime();
int getLastAutoGatherTime();

// How many workers a workshop holds at `level` (5 per level), and the workshop at its own level.
int workersAtLevel(int level);
int workshopCapacity(int workshop);
// The workers of the workshop as the rules count them: the stored number, at most the capacity.
// A stored number above it is logged once per workshop and counted as the capacity.
int workshopWorkers(int workshop);

// One worker from the pool into the workshop / back into the pool, each as one save
// transaction. The language-table id of the message to show (0 = none).
int addWorkerToWorkshop(int workshop);
int removeWorkerFromWorkshop(int workshop);

// The produce dictionary (goods id -> amount of one workshop payout) that the economy tick pays:
// built on the first request from the workshops built by then; afterwards a workshop's entry only
// changes when its card on the workshop panel redraws (refreshWorkshopProduce), so worker, level
// and bonus changes reach the payout through that panel or after a restart. Never emptied
// during a run.
using ProduceDic = std::map<int, int>;
ProduceDic& getProduceDic();
// The workshop card's redraw: overwrites the workshop's entry with its payout now.
void refreshWorkshopProduce(int workshop);

// Forgets the dictionary, the payout time and which workshops were reported, as a new run does
// (tests and tools).
void resetWorkshops();
