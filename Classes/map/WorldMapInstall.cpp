#include "map/WorldMapInstall.h"

#include "app/WorldMapHooks.h"
#include "map/MapLayer.h"

void installWorldMap() {
    WorldMapHooks& hooks = worldMapHooks();
    hooks.makeScene = [] { return MapLayer::scene(); };
    hooks.saveSelfPosition = [] {
        if (MapLayer* map = MapLayer::getMapLayer()) {
            map->saveSelfPosition();
        }
    };
    hooks.playMapMusic = [] { MapLayer::playMapMusic(); };
}
