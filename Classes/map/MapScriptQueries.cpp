#include "map/MapScriptQueries.h"

#include "battle/FirstFight.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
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
    engine::Director* director = engine::Director::getInstance();
    if (director->getNextScene() != nullptr || PlayData::data()->openLayerCount != 0) {
        return false;
    }
    if (engine::Scene* scene = director->getRunningScene()) {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* fight = dynamic_cast<FirstFight*>(child)) {
                return fight->waitsForTap();
            }
        }
    }
    return true;
}
