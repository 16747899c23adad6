// What a battle cost the party: units lost per troop against the pre-battle roster, and the stars
// the result screens and the battle log give for it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct BattleLosses {
    std::map<int, int> byTroop;  // troop -> units lost (troops that lost any)
    std::string text;            // "name*lost, name*lost" in roster order
    int lost = 0;
    int total = 0;
    int stars = 3;  // lost / total below 0.3: 3; below 0.7: 2; otherwise 1
};

// Compares every roster troop (troop, units) with its units now.
BattleLosses countLosses(const std::vector<std::pair<int, int>>& roster, const std::function<int(int troop)>& unitsNow);
