/*
 * Holds one shared set of map callbacks behind wrappers that test each for being empty, since
 * calling an empty std::function throws.
 */
#include "app/WorldMapHooks.h"

#include "engine/base/Log.h"

WorldMapHooks& worldMapHooks() {
    // Built on first use, so it is ready however early a caller installs a hook.
    static WorldMapHooks hooks;
    return hooks;
}

engine::Scene* makeWorldMapScene() {
    if (!worldMapHooks().makeScene) {
        engine::log("world map: MapLayer is not built yet");
        return nullptr;
    }
    return worldMapHooks().makeScene();
}

void saveWorldMapPosition() {
    if (worldMapHooks().saveSelfPosition) worldMapHooks().saveSelfPosition();
}

void playWorldMapMusic() {
    if (worldMapHooks().playMapMusic) worldMapHooks().playMapMusic();
}
