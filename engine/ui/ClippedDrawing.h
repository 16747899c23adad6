// Drawing children clipped to a node's rectangle, through the renderer's masked layers.
#pragma once

#include <functional>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"

namespace engine {

class Renderer;

// Runs `drawContent` into an offscreen layer and shows only what falls inside `box` (node space,
// placed in the world by `nodeToWorld`; rotation and scale apply).
void drawClipped(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& box,
                 const std::function<void()>& drawContent);

}  // namespace engine
