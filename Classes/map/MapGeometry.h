// Where things are on a world map, in map pixels: the areas blocks, shadows and objects cover and
// the probe a walk tests.
#pragma once

#include "engine/base/Geometry.h"

namespace map_geometry {

// Design screen centre, where the camera keeps the party.
constexpr float kScreenCentreX = 375;
constexpr float kScreenCentreY = 667;

// A block point (x, y) blocks the circle of radius 64 around (x + 64, y + 64).
bool inBlock(const engine::Vec2& block, const engine::Vec2& point);
// A shadow point (x, y) covers 150 × 150 from (x - 10, y - 60).
bool inShadow(const engine::Vec2& shadow, const engine::Vec2& point);
// An object at (x, y) is touched within 120 × 120 from (x, y).
bool inObject(const engine::Vec2& object, const engine::Vec2& point);

// The point 20 pixels from `from` towards `to` that a walk tests for blocks.
engine::Vec2 walkProbe(engine::Vec2 from, const engine::Vec2& to);

// The point clamped into the map's pixel extent.
engine::Vec2 clampToMap(const engine::Vec2& point, float width, float height);

}  // namespace map_geometry
