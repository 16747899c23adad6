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

// Settling them is MainScene::getLixianThins.
