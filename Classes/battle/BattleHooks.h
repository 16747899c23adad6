// What the battle asks of subsystems built on top of it: the world map (removing a won object,
// finishing a stronghold, its after-story, the party marker, the enemy hero, team power) and the
// eternal trial's floor rewards, the red-envelope window. The map (installWorldMap) and the shell
// (installGameHooks, with the challenge modes' hooks) install theirs at launch, and a call without
// one is reported as an error.
#pragma once

#include <functional>

namespace engine {
class Node;
}

struct BattleHooks {
    // MapLayer::getMapLayer() != nullptr.
    std::function<bool()> hasMapLayer;
    // The map layer's parent (where notices over the map go).
    std::function<engine::Node*()> mapLayerParent;
    std::function<void()> removeTiled;
    std::function<void()> finishJudian;
    std::function<void()> delayshowJudianJuqing;
    // The map's enemy hero may be fought again.
    std::function<void()> freeEnemyHero;
    // The party marker off the map, at (-1, -1).
    std::function<void()> hidePartyMarker;
    // The map's team power.
    std::function<int()> teamPower;
    // The eternal trial's next floor with a wave reward, and owning that reward.
    std::function<int()> nextRewardWave;
    std::function<void(int floor)> ownWaveReward;
};

BattleHooks& battleHooks();

namespace battle_hooks {

bool hasMapLayer();
engine::Node* mapLayerParent();
void removeTiled();
void finishJudian();
void delayshowJudianJuqing();
void freeEnemyHero();
void hidePartyMarker();
// -1 without a map layer.
int teamPower();
int nextRewardWave();
void ownWaveReward(int floor);

}  // namespace battle_hooks
