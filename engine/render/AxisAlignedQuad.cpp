#include "engine/render/AxisAlignedQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Quarter turns and scales leave float residues far below a pixel or a texel.
constexpr float kSlack = 1e-3f;

bool near(float a, float b) {
    return std::abs(a - b) <= kSlack;
}

bool isWhole(float v) {
    return near(v, std::round(v));
}

// A coordinate a residue away from a whole pixel counts as that pixel edge.
int pixelEdge(float v) {
    const float whole = std::round(v);
    return static_cast<int>(near(v, whole) ? whole : std::floor(v));
}

// The index of the first corner of a horizontal edge (0 or 1) when p[0..3] is an axis-aligned
// rectangle in order around it; -1 otherwise.
int horizontalEdgeStart(const Vec2 p[4]) {
    if (near(p[0].y, p[1].y) && near(p[1].x, p[2].x) && near(p[2].y, p[3].y) && near(p[3].x, p[0].x)) return 0;
    if (near(p[0].x, p[1].x) && near(p[1].y, p[2].y) && near(p[2].x, p[3].x) && near(p[3].y, p[0].y)) return 1;
    return -1;
}

PixelBox coveredPixels(const Vec2 p[4]) {
    const auto [minX, maxX] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
    const auto [minY, maxY] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
    const int x0 = pixelEdge(minX);
    const int y0 = pixelEdge(minY);
    return PixelBox{x0, y0, std::max(0, pixelEdge(maxX) - x0), std::max(0, pixelEdge(maxY) - y0)};
}

}  // namespace

std::optional<PixelBox> axisAlignedPixelBox(const Vec2 corners[4]) {
    if (horizontalEdgeStart(corners) < 0) return std::nullopt;
    return coveredPixels(corners);
}

std::optional<RectCopy> axisAlignedCopy(const Vec2 corners[4], const Vec2 uvs[4], int textureWidth, int textureHeight) {
    const int h = horizontalEdgeStart(corners);
    if (h < 0 || textureWidth <= 0 || textureHeight <= 0) return std::nullopt;
    Vec2 texels[4];
    for (int i = 0; i < 4; ++i) {
        texels[i] = Vec2(uvs[i].x * static_cast<float>(textureWidth), uvs[i].y * static_cast<float>(textureHeight));
        if (!isWhole(texels[i].x) || !isWhole(texels[i].y)) return std::nullopt;
    }
    // The texels must run along the same axes as the pixels: u with x, v with y.
    const Vec2& a = texels[h];
    const Vec2& b = texels[h + 1];
    const Vec2& c = texels[(h + 2) % 4];
    const Vec2& d = texels[(h + 3) % 4];
    if (!near(a.y, b.y) || !near(b.x, c.x) || !near(c.y, d.y) || !near(d.x, a.x)) return std::nullopt;
    const float du = b.x - a.x;
    const float dv = c.y - b.y;
    if (std::abs(du) < 1 - kSlack || std::abs(dv) < 1 - kSlack) return std::nullopt;

    RectCopy copy;
    copy.source =
        PixelBox{static_cast<int>(std::round(std::min(a.x, b.x))), static_cast<int>(std::round(std::min(b.y, c.y))),
                 static_cast<int>(std::round(std::abs(du))), static_cast<int>(std::round(std::abs(dv)))};
    if (copy.source.x < 0 || copy.source.y < 0 || copy.source.x + copy.source.w > textureWidth ||
        copy.source.y + copy.source.h > textureHeight) {
        return std::nullopt;
    }
    const float dx = corners[h + 1].x - corners[h].x;
    const float dy = corners[(h + 2) % 4].y - corners[h + 1].y;
    copy.flipX = (dx < 0) != (du < 0);
    copy.flipY = (dy < 0) != (dv < 0);
    copy.target = coveredPixels(corners);
    return copy;
}

}  // namespace engine
