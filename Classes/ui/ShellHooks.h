// What the screens below the city and the shell ask of them: the scenes they switch to and the
// city's redraws. The shell installs them at launch (installGameHooks); a call without an installed
// hook is a fault: it logs an error and switches to an empty scene, or redraws nothing.
#pragma once

#include <functional>

namespace engine {
class Node;
class Scene;
}

struct ShellHooks {
    // The city (MainScene).
    std::function<engine::Scene*()> cityScene;
    // The loading page, which then opens the world map.
    std::function<engine::Scene*()> worldMapLoading;
    // The opening's last page, shown after the scripted first battle.
    std::function<engine::Scene*()> openingAfterFirstFight;
    // The ending picture, pushed over the world map.
    std::function<engine::Scene*()> endingPage;
    // The running city's news badges and its first-purchase button.
    std::function<void()> refreshCityBadges;
    std::function<void()> refreshCityShouchong;
};

ShellHooks& shellHooks();

namespace shell {

engine::Scene* cityScene();
engine::Scene* worldMapLoading();
engine::Scene* openingAfterFirstFight();
engine::Scene* endingPage();
// Nothing when no city runs.
void refreshCityBadges();
void refreshCityShouchong();

// The running city's panel of `tag` (a child of the city layer), or nullptr.
engine::Node* openCityPanel(int tag);

}  // namespace shell
