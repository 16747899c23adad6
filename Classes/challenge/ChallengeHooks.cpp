/*
 * Connects the battle's milestone hooks to the eternal trial's rules, reading the best floor
 * afresh on each query.
 */
#include "challenge/ChallengeHooks.h"

#include "battle/BattleHooks.h"
#include "challenge/YonghengRules.h"

void installChallengeHooks() {
    BattleHooks& battle = battleHooks();
    battle.nextRewardWave = [] { return yongheng::getNextRewardWave(yongheng::bestFloor()); };
    battle.ownWaveReward = yongheng::ownWaveReward;
}
