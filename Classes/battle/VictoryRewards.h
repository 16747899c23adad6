// The rewards of a won battle: rolled, granted through PlayData::addItem and listed in the order
// granted (equipment by its template item id with count 1).
#pragma once

#include <vector>

struct tagTMapfactorCfg;

struct RewardList {
    std::vector<int> ids;
    std::vector<int> counts;
    void add(int id, int count) {
        ids.push_back(id);
        counts.push_back(count);
    }
    int size() const { return int(ids.size()); }
};

struct VictorySetup {
    bool enemyHeroes = false;
    bool removeObject = false;
    const tagTMapfactorCfg* judian = nullptr;  // a stronghold battle when set with removeObject
};

// The victory screen's rules; the reward level is the current map unless counter 401 or 402
// names a one-shot level (then reset to 0). Grants as it rolls.
RewardList grantVictoryRewards(const VictorySetup& setup);
// The eternal trial's rules for floor F = counter 67 (the floor's wave reward and best floor are
// settled separately by settleEternalFloor).
RewardList grantEternalRewards(int floor);
// When the floor is above the best (counter 66): its wave reward when it is the next one due,
// then counter 66 := floor.
void settleEternalFloor(int floor);

// Gold amount rules, exposed for their edge cases: level L, whether a one-shot level applied,
// whether the drop is doubled.
int rollVictoryGold(int level, bool oneShot, bool doubled);
// One loot draw: goods id and count at level L.
void rollVictoryLoot(int level, int& id, int& count);
void rollEternalLoot(int floor, int& id, int& count);
// Quality 1..cap by r = random(0..99) against {40, 70, 90, 95, 100}.
int rollEquipQuality(int cap);
