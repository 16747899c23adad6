#include "map/MapScriptQueries.h"

#include "engine/scene/Director.h"
#include "map/MapLayer.h"
#include "save/PlayData.h"

bool worldMapPointToScreen(float mapX, float mapY, float& screenX, float& screenY) {
    MapLayer* map = MapLayer::getMapLayer();
    if (map == nullptr || !map->isRunning()) {
        return false;
    }
    const engine::Vec2 screen = map->mapPointToScreen(engine::Vec2(mapX, mapY));
    screenX = screen.x;
    screenY = screen.y;
    return true;
}

bool isGameIdle() {
    if (MapLayer* map = MapLayer::getMapLayer()) {
        return map->isIdle();
    }
    return engine::Director::getInstance()->getNextScene() == nullptr && PlayData::data()->openLayerCount == 0;
}
