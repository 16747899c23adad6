// The daily reward of the VIP cards (counters 62, 63, 64: card of level 1, 2, 3 owned) and of
// the dragon totem (goods 346), due once a day from counter 41 on.
#pragma once

#include <string>

struct CardReward {
    int gems = 0;
    int gold = 0;
    std::string names;  // the owned cards, highest product first, joined by ", "
};

// What the owned cards pay per day.
CardReward ownedCardReward();

// Pays the reward when the player holds a card or the totem and it is due at `now`; the next one
// is due at the next midnight. False when nothing was due.
bool payDailyCardRewardIfDue(int now);
