// Drawing children clipped to a node's rectangle.
#pragma once

#include <functional>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"

namespace engine {

class Renderer;

// Runs `drawContent` showing only what falls inside `box` (node space, placed in the world by
// `nodeToWorld`; rotation and scale apply). A box that stays axis-aligned in the world (no
// rotation, or quarter turns) is a scissor; any other angle composes through masked layers.
void drawClipped(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& box,
                 const std::function<void()>& drawContent);

}  // namespace engine
