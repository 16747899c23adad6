// A view that scrolls when a touch drags it and lets the same touch reach what it holds (it claims
// without swallowing). What it holds asks it whether the touch turned into a drag.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class DragScroller {
public:
    // The current touch, or the one that just ended, has moved far enough to scroll.
    virtual bool isTouchMoved() const = 0;
    // Whether a world point lies inside the view and the view is shown.
    virtual bool isPointInView(const Vec2& worldPoint) const = 0;

protected:
    ~DragScroller() = default;
};

}  // namespace engine
