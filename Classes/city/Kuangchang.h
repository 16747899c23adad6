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

// The cached owned rows, loaded on first use (PlayData::refreshKuangchang reloads them; the
// payouts are PlayData::gatherKuangchang).
const std::vector<OwningKuang>& getOwningKuang();

// Forgets the cache, as a new run of the game does (tests and tools).
void resetKuangchangCache();
