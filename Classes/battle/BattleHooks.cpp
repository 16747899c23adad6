/*
 * Passes the battle's requests to functions that other subsystems put into one shared BattleHooks
 * object. A wrapper looks its hook up at call time, so installing or replacing one takes effect
 * from the next call. Most wrappers log an empty hook and then do nothing or return a fallback,
 * while the two map layer queries treat it as an ordinary "no".
 */
#include "battle/BattleHooks.h"

#include "engine/base/Log.h"

BattleHooks& battleHooks() {
    // Built on the first call, so installers need not care about static initialization order.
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
    // Without a map there is no marker to hide, so this is not reported as a missing hook.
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
    // The fallback without a hook is 0.
    return callOr(battleHooks().nextRewardWave, "the eternal trial's next reward wave", 0);
}

void ownWaveReward(int floor) {
    callInstalled(battleHooks().ownWaveReward, "the eternal trial's wave reward", floor);
}

}  // namespace battle_hooks
