#include "battle/BattleHooks.h"

#include "engine/base/Log.h"

BattleHooks& battleHooks() {
    static BattleHooks hooks;
    return hooks;
}

namespace battle_hooks {

namespace {

// Calls the installed operation, or logs one line naming it and answers `fallback`.
template <typename Result, typename Hook, typename... Args>
Result callOr(const Hook& hook, const char* name, Result fallback, Args... args) {
    if (hook) {
        return hook(args...);
    }
    engine::log("%s is not built yet", name);
    return fallback;
}

template <typename Hook, typename... Args>
void callIfBuilt(const Hook& hook, const char* name, Args... args) {
    if (hook) {
        hook(args...);
    } else {
        engine::log("%s is not built yet", name);
    }
}

}  // namespace

bool hasMapLayer() {
    return battleHooks().hasMapLayer && battleHooks().hasMapLayer();
}

engine::Node* mapLayerParent() {
    return battleHooks().mapLayerParent ? battleHooks().mapLayerParent() : nullptr;
}

void removeTiled() {
    callIfBuilt(battleHooks().removeTiled, "MapLayer::removeTiled");
}

void finishJudian() {
    callIfBuilt(battleHooks().finishJudian, "MapLayer::finishJudian");
}

void delayshowJudianJuqing() {
    callIfBuilt(battleHooks().delayshowJudianJuqing, "MapLayer::delayshowJudianJuqing");
}

void freeEnemyHero() {
    callIfBuilt(battleHooks().freeEnemyHero, "the map's enemy hero release");
}

void hidePartyMarker() {
    if (hasMapLayer()) {
        callIfBuilt(battleHooks().hidePartyMarker, "the map's party marker");
    }
}

int teamPower() {
    if (!hasMapLayer()) {
        return -1;
    }
    return callOr(battleHooks().teamPower, "the map's team power", -1);
}

int nextRewardWave() {
    return callOr(battleHooks().nextRewardWave, "YonhengshilianLayer::getNextRewardWave", 0);
}

void ownWaveReward(int floor) {
    callIfBuilt(battleHooks().ownWaveReward, "YonhengshilianLayer::ownWaveReward", floor);
}

bool redEnvelopeWindow() {
    return callOr(battleHooks().redEnvelopeWindow, "the red-envelope window", false);
}

}  // namespace battle_hooks
