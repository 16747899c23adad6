#include "battle/BattleHooks.h"

#include "engine/base/Log.h"

BattleHooks& battleHooks() {
    static BattleHooks hooks;
    return hooks;
}

namespace battle_hooks {

namespace {

// Calls the installed operation, or reports the missing install and answers `fallback`.
template <typename Result, typename Hook, typename... Args>
Result callOr(const Hook& hook, const char* name, Result fallback, Args... args) {
    if (hook) {
        return hook(args...);
    }
    engine::logError("battle: %s is not installed", name);
    return fallback;
}

template <typename Hook, typename... Args>
void callInstalled(const Hook& hook, const char* name, Args... args) {
    if (hook) {
        hook(args...);
    } else {
        engine::logError("battle: %s is not installed", name);
    }
}

// The eternal trial's page is a later subsystem: until it installs its operations, a floor pays
// no wave reward.
constexpr const char* kEternalTrialNotBuilt = "YonhengshilianLayer is not built yet";

}  // namespace

bool hasMapLayer() {
    return battleHooks().hasMapLayer && battleHooks().hasMapLayer();
}

engine::Node* mapLayerParent() {
    return battleHooks().mapLayerParent ? battleHooks().mapLayerParent() : nullptr;
}

void removeTiled() {
    callInstalled(battleHooks().removeTiled, "MapLayer::removeTiled");
}

void finishJudian() {
    callInstalled(battleHooks().finishJudian, "MapLayer::finishJudian");
}

void delayshowJudianJuqing() {
    callInstalled(battleHooks().delayshowJudianJuqing, "MapLayer::delayshowJudianJuqing");
}

void freeEnemyHero() {
    callInstalled(battleHooks().freeEnemyHero, "the map's enemy hero release");
}

void hidePartyMarker() {
    if (hasMapLayer()) {
        callInstalled(battleHooks().hidePartyMarker, "the map's party marker");
    }
}

int teamPower() {
    if (!hasMapLayer()) {
        return -1;
    }
    return callOr(battleHooks().teamPower, "the map's team power", -1);
}

int nextRewardWave() {
    if (!battleHooks().nextRewardWave) {
        engine::log("%s", kEternalTrialNotBuilt);
        return 0;
    }
    return battleHooks().nextRewardWave();
}

void ownWaveReward(int floor) {
    if (!battleHooks().ownWaveReward) {
        engine::log("%s", kEternalTrialNotBuilt);
        return;
    }
    battleHooks().ownWaveReward(floor);
}

}  // namespace battle_hooks
