// The academy's technologies: two trees of 25 in rows of five, production (ids 1..25) and
// battle support (ids 26..50). Item (12, id) holds a technology's state, item (13, id) the end
// of its study (Unix seconds).
#pragma once

#include <vector>

struct tagTKejiCfg;

namespace keji {

constexpr int kCount = 50;
constexpr int kPerTree = 25;
constexpr int kPerRow = 5;
constexpr int kFirstBattleSupport = 26;

constexpr int kLocked = 0;
constexpr int kAvailable = 1;
constexpr int kStudying = 2;
constexpr int kResearched = 3;

// Ids 1..25.
bool isProduction(int id);
// The row of the technology in its tree, 0..4.
int rowOf(int id);
// The academy level the technology's row asks for: row + 1.
int academyLevelNeeded(int id);

// The ids of the record's prerequisites / successors ("id#id"; empty = none).
std::vector<int> prerequisitesOf(const tagTKejiCfg& record);
std::vector<int> successorsOf(const tagTKejiCfg& record);

// base × (percent / 100 + 1), truncated: the research time percent of the academy's assistant
// when timeOrGems (study time, gem price), its gold percent otherwise.
int getRealCost(bool timeOrGems, int base);
// The scaled gold cost, study seconds and instant-finish gems.
int goldCostOf(const tagTKejiCfg& record);
int studySecondsOf(const tagTKejiCfg& record);
int gemPriceOf(const tagTKejiCfg& record);

int stateOf(int id);

// What opening a technology on the academy's grid meets first.
enum class Opening { Open, Locked, AcademyTooLow };
Opening openingOf(int id);

}  // namespace keji
