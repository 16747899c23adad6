/*
 * Decides and pays the gems for exploring a map. rewardFor is the single rule: rewardOffered asks
 * it whether to show the button, and takeReward feeds it the two claim counters of the map, then
 * pays and marks what it answers.
 */
#include "map/ExplorationRewards.h"

#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace exploration {
namespace {

constexpr int kAbove90From = 91;
constexpr int kCompleteFrom = 100;
constexpr int k90Gems = 20;
constexpr int kCompleteGems = 40;
constexpr int kBothGems = 60;

}  // namespace

Reward rewardFor(int percent, bool taken90, bool taken100) {
    // Exactly 90 percent pays nothing; 91 to 99 pays 20 gems once.
    if (percent >= kAbove90From && percent < kCompleteFrom && !taken90) {
        return {k90Gems, true, false, "领取探索度超过90%奖励"};
    }
    if (percent >= kCompleteFrom && taken90 && !taken100) {
        return {kCompleteGems, false, true, "领取探索度超过99%奖励"};
    }
    // Completing the map with neither reward taken pays 20 + 40 = 60 and sets both marks, so the
    // total is the same as claiming in two steps.
    if (percent >= kCompleteFrom && !taken90 && !taken100) {
        return {kBothGems, true, true, "领取所有探索度奖励"};
    }
    return {};
}

bool rewardOffered(int percent, bool taken90, bool taken100) {
    return rewardFor(percent, taken90, taken100).gems > 0;
}

Reward takeReward(int map, int percent) {
    PlayData* player = PlayData::data();
    const Reward reward = rewardFor(percent, player->getMacrosCount(counter::kExplore90Claimed + map) > 0,
                                    player->getMacrosCount(counter::kExplore100Claimed + map) > 0);
    if (reward.gems == 0) {
        return reward;
    }
    // The gems and the marks that block a second payment belong to one transaction, so they are
    // saved together.
    player->transact([&] {
        player->addItem(itemtype::kGoods, goods::kGems, reward.gems, reward.note);
        if (reward.marks90) {
            player->setMacros(counter::kExplore90Claimed + map, 1);
        }
        if (reward.marks100) {
            player->setMacros(counter::kExplore100Claimed + map, 1);
        }
        return true;
    });
    return reward;
}

}  // namespace exploration
