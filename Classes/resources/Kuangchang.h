// The owned resource points (table `ziyuandian`, isowning = 1): their payouts every 30 s and the
// end of their holding time. The rows are cached and reloaded only when they change.
#pragma once

#include <vector>

struct OwningKuang {
    int seq = 0;
    int id = 0;       // resource-point record
    int owntime = 0;  // Unix seconds the hold began
};

inline constexpr int kKuangchangPayoutPeriod = 30;
// Time of the last resource-point payout (Unix seconds; 0 until the economy tick's first pass
// with a known time). The economy tick keeps it; the resource-point screen counts down from it.
int& kuangchangPayoutTime();
int getLastAutoGatherTimeKuangchang();

// Resource-point kind 1..5 -> the goods it produces; 0 for any other kind.
int getKuangId(int kind);

// What one 30 s payout of the resource-point record grants: its goods (0 for an unknown record or
// kind) and the record's amount plus the player's bonus on those goods.
struct KuangPayout {
    int goods = 0;
    int amount = 0;
};
KuangPayout kuangPayout(int pointId);

// The cached owned rows, loaded on first use (PlayData::refreshKuangchang reloads them; the
// payouts are PlayData::gatherKuangchang). A row whose record is unknown is left out; once the
// time is known, a row whose time of conquest lies in the future or before 1970 is released.
// Each such row is logged once.
const std::vector<OwningKuang>& getOwningKuang();

// The Unix second the hold of the owned row ends (its record's hours after the conquest).
long long kuangHoldEnd(const OwningKuang& point);

// Forgets the cache and the payout time, as a new run of the game does (tests and tools).
void resetKuangchangCache();
