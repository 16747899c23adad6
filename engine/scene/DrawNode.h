// Filled shapes in node space: polygons with an optional border, circles. Anchor (0, 0).
#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();

    // A convex polygon; a border of `borderWidth` is drawn centred on its edges.
    void drawPolygon(const std::vector<Vec2>& points, const Color4B& fill, float borderWidth = 0,
                     const Color4B& border = Color4B::TRANSPARENT);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color);
    void drawSolidCircle(const Vec2& centre, float radius, unsigned segments, const Color4B& color);
    void clear();

    bool isEmpty() const { return indices_.empty(); }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void addTriangleFan(const std::vector<Vec2>& points, const Color4B& color);

    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
