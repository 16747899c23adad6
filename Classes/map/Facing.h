// Facings of a walker on the world map, numbered counter-clockwise from east: 1 east,
// 2 north-east, 3 north, 4 north-west, 5 west, 6 south-west, 7 south, 8 south-east.
#pragma once

#include "engine/base/Geometry.h"

namespace facing {

constexpr int kEast = 1;
constexpr int kNorth = 3;
constexpr int kSouth = 7;

// The facing of a movement from `from` to `to`: eight 45° sectors centred on the directions.
int between(const engine::Vec2& from, const engine::Vec2& to);

// Frames exist for facings 1, 2, 3, 7 and 8; 4, 5 and 6 show 2, 1 and 8 mirrored.
struct Frames {
    int folder = 1;
    bool mirrored = false;
};
Frames framesFor(int facing);

}  // namespace facing
