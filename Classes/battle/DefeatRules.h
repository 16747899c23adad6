// What a defeat takes and what a revive gives back, each as one save transaction: a process
// killed in between leaves either the state before or the state after, never a mix.
#pragma once

#include <functional>
#include <utility>
#include <vector>

// Taken before anything is cleared.
struct DefeatSnapshot {
    std::vector<int> heroSeqs;                  // living heroes in fight positions 1..6
    std::vector<std::pair<int, int>> bag;       // expedition bag rows (id, count)
    std::vector<std::pair<int, int>> soldiers;  // marching soldier rows (troop, count)
};

DefeatSnapshot takeDefeatSnapshot();
// max(10, int(0.2 x sum of units x the troop's leadership cost)).
int revivePrice(const std::vector<std::pair<int, int>>& roster);

// teamDie() as one transaction: heroes in fight positions dead and idle, soldiers with the party
// and the expedition bag cleared. `beforeCommit` runs inside it, after the changes (tests).
bool settleDefeat(const std::function<void()>& beforeCommit = {});

// Pays (`pay` answers false to refuse) and restores the party in one transaction: `restore`
// puts soldiers and heroes back as before the battle, then the snapshot heroes are revived again
// and the snapshot's bag and soldier rows added back. `beforeCommit` as above.
bool reviveParty(const DefeatSnapshot& snapshot, const std::function<bool()>& pay, const std::function<void()>& restore,
                 const std::function<void()>& beforeCommit = {});
