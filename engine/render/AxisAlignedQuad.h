// Recognises quads that a rectangle copy or fill can draw: edges parallel to the pixel axes,
// and for textured quads a texel rectangle shown upright or mirrored. Drawing them that way
// is much cheaper than rasterising two triangles, above all on the software renderer.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace engine {

// Whole pixels; w or h may be 0 (the quad covers no pixel centre row or column).
struct PixelBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

struct RectCopy {
    PixelBox source;  // texels
    PixelBox target;  // pixels
    bool flipX = false;
    bool flipY = false;
};

// `corners` in pixels (y down), in order around the quad; nullopt unless the quad is an
// axis-aligned rectangle. It covers the pixels [floor(min), floor(max)) on each axis, the same
// ones the triangle rasteriser fills.
std::optional<PixelBox> axisAlignedPixelBox(const Vec2 corners[4]);

// The same for a textured quad with `uvs` in [0, 1] on a `textureWidth` x `textureHeight`
// texture: nullopt also when the texels are turned a quarter, skewed, or not whole texels.
std::optional<RectCopy> axisAlignedCopy(const Vec2 corners[4], const Vec2 uvs[4], int textureWidth, int textureHeight);

}  // namespace engine
