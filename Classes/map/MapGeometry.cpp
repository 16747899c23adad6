/*
 * Tests a point against the area around a block, shadow or object, and works out the points a walk
 * uses. The functions depend only on their arguments and share no state, so they can be called in
 * any order. Blocks are circles, while shadows and objects are squares measured from their own
 * point.
 */
#include "map/MapGeometry.h"

#include <algorithm>
#include <cmath>

#include "map/WorldMapRules.h"

namespace map_geometry {

namespace {
constexpr float kBlockRadius = 64;
constexpr float kProbeDistance = 20;
}  // namespace

bool inBlock(const engine::Vec2& block, const engine::Vec2& point) {
    return point.distance(block + engine::Vec2(worldmap::kTileSize / 2, worldmap::kTileSize / 2)) < kBlockRadius;
}

bool inShadow(const engine::Vec2& shadow, const engine::Vec2& point) {
    const engine::Rect area(shadow.x - 10, shadow.y - 60, 150, 150);
    return area.containsPoint(point);
}

bool inObject(const engine::Vec2& object, const engine::Vec2& point) {
    const engine::Rect area(object.x, object.y, 120, 120);
    return area.containsPoint(point);
}

engine::Vec2 walkProbe(engine::Vec2 from, const engine::Vec2& to) {
    // A vertical walk would divide by zero.
    if (from.x == to.x) {
        from.x += 0.1f;
    }
    const double theta = std::atan(static_cast<double>(from.y - to.y) / (from.x - to.x));
    // atan gives an angle between -90 and 90 degrees, whose cosine is not negative, so the sign
    // has to pick the side. From (100, 100) to (40, 20) the angle is about 53.13 degrees and the
    // sign -1, which gives (88, 84).
    const double sign = to.x > from.x ? 1 : -1;
    return engine::Vec2(static_cast<float>(from.x + sign * kProbeDistance * std::cos(theta)),
                        static_cast<float>(from.y + sign * kProbeDistance * std::sin(theta)));
}

engine::Vec2 clampToMap(const engine::Vec2& point, float width, float height) {
    return engine::Vec2(std::clamp(point.x, 0.0f, width), std::clamp(point.y, 0.0f, height));
}

}  // namespace map_geometry
