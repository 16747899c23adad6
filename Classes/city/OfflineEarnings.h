// Offline earnings: what the domestic hall, the workshops and the owned resource points would
// have paid since the player was last seen (counter 3), up to the cap of counter 21 hours.
#pragma once

#include <vector>

struct OfflineGain {
    int goods = 0;
    int amount = 0;
};

// The payouts owed for `away` seconds, in the order they are granted: gold, workshop goods,
// resource-point materials (one entry per owned point). Empty when not one period has passed.
std::vector<OfflineGain> offlineGains(int away);

// Settles the earnings once per foreground period (PlayData::offlineSettled). While the time is
// unknown it asks NetTime to check the clock and settles nothing. On the very first run it only
// starts the last-seen time. Before a full 15 s has passed since the last-seen time nothing is
// settled, so the next call tries again.
void getLixianThins();
