// The eternal trial's rules: the milestone floors and their rewards, the sweep's price and loot.
//
// What a kill of the process can and cannot do: a run's floor (counter 67) is saved before its
// battle; the victory screen raises the best floor and pays its milestone in one transaction, so a
// milestone is paid once. A sweep pays its gems, counts itself and grants its loot in one
// transaction: killed before it commits nothing happened, after it everything did.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace yongheng {

// Floors above this make enemy strengths that no battle can hold; a best floor in the save beyond
// it (or below 0) is clamped with a log line.
constexpr int kMaxFloor = 4000;
constexpr int kFirstSweepGems = 10;

// Counter 66, clamped (and the clamp saved) when the save holds a floor no battle can hold.
int bestFloor();

// 10, 20, ..., 100, then 120, 140, ... : the first milestone above `best`.
int getNextRewardWave(int best);
// The milestone's reward: an item id, -1 for a piece of equipment, -2 for a hero, 0 for none.
int getWaveRewardItem(int wave);
int getWaveRewardCount(int wave);
// "name*count" of the milestone's reward ("" for none).
std::string waveRewardText(int wave);
// Pays the milestone (inside the caller's transaction when there is one) and shows a tip.
void ownWaveReward(int wave);

// The sweep's gems after `sweeps` sweeps today with best floor `best`.
int getSaodangGem(int best, int sweeps);

// One sweep's loot: a tip line per floor and the amounts per goods id.
struct SweepLoot {
    std::vector<std::string> lines;
    std::map<int, int> goods;
};
SweepLoot rollSweep(int best);
// Pays `price` gems, counts the sweep and grants the loot as one transaction, then shows the
// lines as tips; false when the save refused (nothing paid).
bool sweep(int price);

}  // namespace yongheng
