// The map toolbar (MapUiLayer) as the map scene sees it: made once per map scene, refreshed by
// field (-1 all, 1 gold, 2 gems, 5 exploration, 6 stamina), its bottom bar shown or hidden. The
// toolbar installs these at launch (MapUiLayer::install); a map opened without them has no
// toolbar and reports the missing install as an error.
#pragma once

#include <functional>

namespace engine {
class Node;
}

struct MapToolbarHooks {
    std::function<engine::Node*()> create;
    std::function<void(engine::Node* toolbar, int what)> refresh;
    std::function<void(engine::Node* toolbar, bool shown)> showBottom;
    // The toolbar's bag button: the expedition bag, which its owner installs.
    std::function<void()> openBag;
};

MapToolbarHooks& mapToolbarHooks();
