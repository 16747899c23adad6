// Where the objects and ground tiles of one generated world map go. Deterministic: every map
// draws from a generator seeded by its id.
#pragma once

#include <string>
#include <vector>

#include "MapPlan.h"

namespace mapgen {

struct Placed {
    int kind;
    int x, y;  // game coordinates (lower-left of the object's cell, y up)
    std::string name;
};

// The objects of a map (portal first) and its ground gids (row-major, top row first). Throws
// MapgenError when the plan leaves no room for an object.
std::vector<Placed> buildWorldMap(const MapPlan& plan, std::vector<int>& ground);

}  // namespace mapgen
