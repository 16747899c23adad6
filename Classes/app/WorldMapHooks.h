// The world map as start-up and the back key see it: its scene, saving the party's position and
// its music. The map subsystem installs them when it is built; until then there is no map scene
// (start-up opens the city instead) and there is no party position to save.
#pragma once

#include <functional>

namespace engine {
class Scene;
}

struct WorldMapHooks {
    // MapLayer::scene(): the map, resuming the party at its saved position.
    std::function<engine::Scene*()> makeScene;
    // MapLayer::saveSelfPosition() when the map layer exists; nothing otherwise.
    std::function<void()> saveSelfPosition;
    // MapLayer::playMapMusic().
    std::function<void()> playMapMusic;
};

WorldMapHooks& worldMapHooks();

// The map scene, or nullptr (with one log line) while the map is not built.
engine::Scene* makeWorldMapScene();
void saveWorldMapPosition();
void playWorldMapMusic();
