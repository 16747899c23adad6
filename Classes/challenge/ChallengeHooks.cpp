#include "challenge/ChallengeHooks.h"

#include <utility>

#include "battle/BattleHooks.h"
#include "challenge/YonghengRules.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace challenge_hooks {

namespace {

std::function<void()>& cityMusic() {
    static std::function<void()> play;
    return play;
}

}  // namespace

void setCityMusic(std::function<void()> play) {
    cityMusic() = std::move(play);
}

void playCityMusic() {
    if (cityMusic()) {
        cityMusic()();
    }
}

}  // namespace challenge_hooks

void installChallengeHooks() {
    BattleHooks& battle = battleHooks();
    battle.nextRewardWave = [] { return yongheng::getNextRewardWave(yongheng::bestFloor()); };
    battle.ownWaveReward = yongheng::ownWaveReward;
}
