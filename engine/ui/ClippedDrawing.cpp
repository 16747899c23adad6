#include "engine/ui/ClippedDrawing.h"

#include "engine/render/Renderer.h"

namespace engine {

void drawClipped(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& box,
                 const std::function<void()>& drawContent) {
    renderer.pushLayer();
    drawContent();
    SDL_Texture* content = renderer.takeLayer();
    renderer.pushLayer();
    const Vec2 corners[4] = {nodeToWorld.apply(Vec2(box.getMinX(), box.getMinY())),
                             nodeToWorld.apply(Vec2(box.getMaxX(), box.getMinY())),
                             nodeToWorld.apply(Vec2(box.getMaxX(), box.getMaxY())),
                             nodeToWorld.apply(Vec2(box.getMinX(), box.getMaxY()))};
    renderer.drawSolidQuad(corners, Color4B::WHITE);
    SDL_Texture* mask = renderer.takeLayer();
    renderer.composeMasked(content, mask, false);
}

}  // namespace engine
