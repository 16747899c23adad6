// Where a guide draws its hole, arrow and bubble, from the target's place on the screen
// (design coordinates, 750 x 1334, origin bottom left).
#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace guide_geometry {

constexpr float kScreenWidth = 750;
constexpr float kScreenHeight = 1334;
// The hole of a bubble step that highlights nothing: every touch lands in it.
inline engine::Rect wholeScreen() {
    return engine::Rect(0, 0, kScreenWidth, kScreenHeight);
}

// The hole around a widget whose world centre is `centre`: rectangular, or circular of the
// kind (0 hall, 2 altar, 3 barracks, 5 workshop, -1 a plain control, 14 tablet panels);
// a circular kind without a rule keeps `previous`.
engine::Rect holeAround(const engine::Vec2& centre, const engine::Size& size, bool rectangular, int kind, bool tablet,
                        const engine::Rect& previous);

struct ArrowPlace {
    engine::Vec2 position;  // the arrow's anchor (its tip is at the hole's edge)
    float rotation = 0;
    float bobY = 0;  // where each bob goes, relative to the position
};
// Above a hole in the lower half, pointing down; below one in the upper half, pointing up.
ArrowPlace arrowBeside(const engine::Rect& hole);

struct BubblePlace {
    engine::Vec2 position;
    float scaleX = 1;  // -1: mirrored (its tail points left); the text is mirrored back
};
// Right of a hole left of the centre (mirrored), else left of it.
BubblePlace bubbleBeside(const engine::Rect& hole, const engine::Size& bubble, int step, bool tablet);

// A rectangle of a node's own space on the screen.
engine::Rect onScreen(const engine::Node& node, const engine::Rect& own);

// The 100 corners of the circle inscribed in the hole's longer side, around its centre.
std::vector<engine::Vec2> circleCorners(const engine::Rect& hole);

}  // namespace guide_geometry
