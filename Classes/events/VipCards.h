// The gem cards the player owns (counters 62, 63, 64 for card levels 1, 2, 3; level 1 is gem
// product 3, level 2 product 2, level 3 product 1).
#pragma once

#include <string>
#include <vector>

namespace vip {

// The gem product of a card level 1..3.
int cardProduct(int level);
bool ownsCard(int level);
// Products of the owned cards, highest level first.
std::vector<int> ownedCardProducts();
// The countdown to the next daily card reward (counter 41), "" while the time is unknown.
std::string nextRewardCountdown();

}  // namespace vip
