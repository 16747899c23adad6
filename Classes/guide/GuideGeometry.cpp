/*
 * Turns the place of a target on the screen into the shapes a guide draws. holeAround gives the
 * hole, and arrowBeside and bubbleBeside place their pieces from that hole, choosing a side by
 * comparing its centre with the middle of the screen. The functions keep no state, so the same
 * input gives the same place.
 */
#include "guide/GuideGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace guide_geometry {
namespace {

constexpr float kScreenMiddleY = kScreenHeight / 2;
constexpr float kScreenMiddleX = kScreenWidth / 2;
constexpr float kBobDistance = 30;
constexpr float kBubbleGap = 8;
constexpr float kBubbleRise = 0.8f;
constexpr float kTabletBubbleDrop = 50;
constexpr int kCirclePoints = 100;

bool isTabletDroppedStep(int step) {
    return step == 13 || step == 71;
}

}  // namespace

// A rectangular hole ignores kind except for 14 on a tablet. The plain margin grows only right and
// up: a 200 x 100 control centred at (375, 667) gives the origin (275, 617) and the size 204 x
// 102. Kinds 0, 2, 3 and 5 give squares, sized from the width for 0 and 5 and from the height for
// 2 and 3.
engine::Rect holeAround(const engine::Vec2& centre, const engine::Size& size, bool rectangular, int kind, bool tablet,
                        const engine::Rect& previous) {
    const float w = size.width;
    const float h = size.height;
    const float left = centre.x - w / 2;
    const float bottom = centre.y - h / 2;
    if (rectangular) {
        if (tablet && kind == 14) {
            return engine::Rect(left + 40, bottom + 20, w - 82, h - 38);
        }
        return engine::Rect(left, bottom, w + 4, h + 2);
    }
    switch (kind) {
        case -1: return engine::Rect(left, bottom, w + 4, h + 2);
        case 0:
            return tablet ? engine::Rect(left + 40, bottom - 20, w, w)
                          : engine::Rect(left - 20, bottom - 40, w + 40, w + 40);
        case 2: return engine::Rect(left - 20, bottom + 20, h, h);
        case 3:
            return tablet ? engine::Rect(left - 60, bottom - 10, h - 10, h - 10)
                          : engine::Rect(left - 30, bottom + 10, h - 10, h - 10);
        case 5: return tablet ? engine::Rect(left + 30, bottom - 10, w, w) : engine::Rect(left, bottom - 20, w, w);
        default: return previous;
    }
}

ArrowPlace arrowBeside(const engine::Rect& hole) {
    ArrowPlace place;
    const float x = hole.getMidX();
    // A hole at (100, 200) of 200 x 100 has its centre at y 250, below 667, so the arrow sits on
    // its top edge at (200, 300). A centre at exactly 667 takes the other branch.
    if (hole.getMidY() < kScreenMiddleY) {
        place.position = engine::Vec2(x, hole.getMidY() + hole.size.height / 2);
        place.rotation = 0;
        place.bobY = kBobDistance;
    } else {
        place.position = engine::Vec2(x, hole.getMidY() - hole.size.height / 2);
        place.rotation = -180;
        place.bobY = -kBobDistance;
    }
    return place;
}

BubblePlace bubbleBeside(const engine::Rect& hole, const engine::Size& bubble, int step, bool tablet) {
    BubblePlace place;
    float x;
    if (hole.getMidX() < kScreenMiddleX) {
        x = hole.getMaxX() + bubble.width / 2 + kBubbleGap;
        place.scaleX = -1;
    } else {
        x = hole.getMinX() - bubble.width / 2 - kBubbleGap;
    }
    // The position is the bubble's centre, and its bottom edge lies 80% up the hole. For a 300 x
    // 200 bubble and a 100 x 100 hole at (100, 200), x is 200 + 150 + 8 = 358 and y is 100 + 200 +
    // 80 = 380.
    float y = bubble.height / 2 + hole.getMinY() + kBubbleRise * hole.size.height;
    if (tablet && isTabletDroppedStep(step)) {
        y -= kTabletBubbleDrop;
    }
    place.position = engine::Vec2(x, y);
    return place;
}

engine::Rect onScreen(const engine::Node& node, const engine::Rect& own) {
    const engine::Vec2 corner = node.convertToWorldSpace(own.origin);
    const engine::Vec2 far = node.convertToWorldSpace(engine::Vec2(own.getMaxX(), own.getMaxY()));
    // A mirrored node swaps its corners on the screen; min and abs keep the origin bottom left and
    // the size positive.
    return engine::Rect(std::min(corner.x, far.x), std::min(corner.y, far.y), std::abs(far.x - corner.x),
                        std::abs(far.y - corner.y));
}

std::vector<engine::Vec2> circleCorners(const engine::Rect& hole) {
    const float radius = std::max(hole.size.width, hole.size.height) / 2;
    std::vector<engine::Vec2> corners;
    corners.reserve(kCirclePoints);
    for (int i = 0; i < kCirclePoints; ++i) {
        // Corners are 3.6 degrees apart, starting at the right; the first one is not repeated at
        // the end.
        const double angle = i * 2 * M_PI / kCirclePoints;
        corners.emplace_back(hole.getMidX() + radius * static_cast<float>(std::cos(angle)),
                             hole.getMidY() + radius * static_cast<float>(std::sin(angle)));
    }
    return corners;
}

}  // namespace guide_geometry
