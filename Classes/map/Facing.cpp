/*
 * Turns a movement into one of eight facings, and a facing into the frame folder and mirroring
 * that show it.
 */
#include "map/Facing.h"

#include <cmath>

namespace facing {

int between(const engine::Vec2& from, const engine::Vec2& to) {
    // Handles vertical movement before the division by the x difference; two equal points give
    // south.
    if (from.x == to.x) {
        return to.y > from.y ? kNorth : kSouth;
    }
    // atan covers just -90 to 90 degrees, hence the corrections below. A step of (-1, 1) gives
    // -45, then 135, which falls in sector n = 2 and answers 4, north-west.
    double angle = std::atan(static_cast<double>(to.y - from.y) / (to.x - from.x)) * 180.0 / M_PI;
    if (from.x > to.x) {
        angle += 180;
    } else if (to.y < from.y) {
        angle += 360;
    }
    for (int n = 0; n <= 6; ++n) {
        if (angle >= 45.0 * n + 22.5 && angle < 45.0 * (n + 1) + 22.5) {
            return n + 2;
        }
    }
    return kEast;
}

Frames framesFor(int facing) {
    switch (facing) {
        case 4: return {2, true};
        case 5: return {1, true};
        case 6: return {8, true};
        default: return {facing, false};
    }
}

}  // namespace facing
