#include "engine/ui/ClippedDrawing.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Rectangles stay axis-aligned: scale and mirror only, or a quarter turn of them. Rotations of
// 90 and 180 degrees leave float residues of about 1e-7; skew that small moves no pixel.
bool keepsRectanglesAxisAligned(const AffineTransform& t) {
    constexpr float kResidue = 1e-5f;
    const float straight = std::abs(t.a) + std::abs(t.d);
    const float turned = std::abs(t.b) + std::abs(t.c);
    return turned <= kResidue * straight || straight <= kResidue * turned;
}

void drawMasked(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& box,
                const std::function<void()>& drawContent) {
    renderer.pushLayer();
    drawContent();
    SDL_Texture* content = renderer.takeLayer();
    renderer.pushLayer();
    const Vec2 corners[4] = {
        nodeToWorld.apply(Vec2(box.getMinX(), box.getMinY())), nodeToWorld.apply(Vec2(box.getMaxX(), box.getMinY())),
        nodeToWorld.apply(Vec2(box.getMaxX(), box.getMaxY())), nodeToWorld.apply(Vec2(box.getMinX(), box.getMaxY()))};
    renderer.drawSolidQuad(corners, Color4B::WHITE);
    SDL_Texture* mask = renderer.takeLayer();
    renderer.composeMasked(content, mask, false);
}

}  // namespace

void drawClipped(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& box,
                 const std::function<void()>& drawContent) {
    if (!keepsRectanglesAxisAligned(nodeToWorld)) {
        drawMasked(renderer, nodeToWorld, box, drawContent);
        return;
    }
    renderer.pushClipRect(nodeToWorld.apply(box));
    drawContent();
    renderer.popClipRect();
}

}  // namespace engine
