/*
 * Maps card levels to gem products and reads ownership and the next reward time from the player's
 * counters, storing nothing itself.
 */
#include "events/VipCards.h"

#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/TimeText.h"

namespace vip {

int cardProduct(int level) {
    return 4 - level;
}

bool ownsCard(int level) {
    // The three counters must stay consecutive: level 1 reads kCard1Owned itself, level 3 the one
    // two places on.
    return PlayData::data()->getMacrosCount(counter::kCard1Owned - 1 + level) >= 1;
}

std::vector<int> ownedCardProducts() {
    std::vector<int> products;
    for (int level = 3; level >= 1; --level) {
        if (ownsCard(level)) {
            products.push_back(cardProduct(level));
        }
    }
    return products;
}

std::string nextRewardCountdown() {
    const int now = NetTime::getIns()->getTime();
    if (now < 1) {
        return "";
    }
    return getTimeString(PlayData::data()->getMacrosCount(counter::kNextCardReward) - now, true);
}

}  // namespace vip
