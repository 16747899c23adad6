// The owned resource points (table `ziyuandian`, isowning = 1): their payouts every 30 s and the
// end of their holding time. The rows are cached and reloaded only when they change.
#pragma once

#include <vector>

struct OwningKuang {
    int seq = 0;
    int id = 0;       // resource-point record
    int owntime = 0;  // Unix seconds the hold began
};

// Resource-point kind 1..5 -> the goods it produces; 0 for any other kind.
int getKuangId(int kind);

// The cached owned rows, loaded on first use.
const std::vector<OwningKuang>& getOwningKuang();
// Reloads the cache from the save.
void refreshKuangchang();

// One pass over the owned points (every second; `pay` once per 30 s). Pays each point's goods
// when `pay`; once offline earnings are settled, releases every point whose hold has ended.
// Nothing happens while the time is unknown.
void gatherKuangchang(bool pay);

// Forgets the cache, as a new run of the game does (tests and tools).
void resetKuangchangCache();
