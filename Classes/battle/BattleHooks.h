// What the battle asks of the subsystems around it: the world map (removing a won object,
// finishing a stronghold, its after-story, the party marker, the enemy hero, team power), the
// red-envelope window, and two pages built later: the eternal trial's floor rewards and the hero
// information page. The later ones are installed by their owners when they are built; until then
// each call logs one line naming what is missing and answers as if there were no reward.
#pragma once

#include <functional>

namespace engine {
class Node;
}

struct BattleHooks {
    // YonhengshilianLayer::getNextRewardWave() and ownWaveReward(floor).
    std::function<int()> nextRewardWave;
    std::function<void(int floor)> ownWaveReward;
    // The hero information page (BHeroInfoLayer) for a hero, added at z 999 on the running scene.
    std::function<void(int heroSeq)> showHeroInfo;
};

BattleHooks& battleHooks();

namespace battle_hooks {

// The world map, when a map layer is open (nothing otherwise).
bool hasMapLayer();
// The map layer's parent (where notices over the map go), or nullptr.
engine::Node* mapLayerParent();
void removeTiled();
void finishJudian();
void delayshowJudianJuqing();
// The defeat screen revived the party: the map's enemy hero may be fought again.
void freeEnemyHero();
// The party marker off the map, at (-1, -1).
void hidePartyMarker();
// The map's team power; -1 without a map layer.
int teamPower();

bool redEnvelopeWindow();

int nextRewardWave();
void ownWaveReward(int floor);
void showHeroInfo(int heroSeq);

}  // namespace battle_hooks
