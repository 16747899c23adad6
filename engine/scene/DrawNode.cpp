/*
 * Shapes become triangles as soon as they are added, and everything is submitted to the renderer
 * in a single call. Each shape goes through addTriangleFan(), which appends to a shared vertex and
 * index list that grows until clear(). draw() transforms a copy, so the stored shapes stay in node
 * space and can be drawn again after the node moves.
 */
#include "engine/scene/DrawNode.h"

#include <cmath>

namespace engine {

DrawNode* DrawNode::create() {
    return createAutoreleased<DrawNode>();
}

void DrawNode::addTriangleFan(const std::vector<Vec2>& points, const Color4B& color) {
    if (points.size() < 3 || color.a == 0) return;
    // Read before the points are appended, because indices count from the start of the shared
    // list: a second quad starts at 4.
    const int base = static_cast<int>(vertices_.size());
    for (const Vec2& p : points) vertices_.push_back(RenderVertex{p, color, Vec2::ZERO});
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + static_cast<int>(i));
        indices_.push_back(base + static_cast<int>(i) + 1);
    }
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4B& fill, float borderWidth,
                           const Color4B& border) {
    addTriangleFan(points, fill);
    if (borderWidth <= 0 || border.a == 0 || points.size() < 2) return;
    const float half = borderWidth / 2;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        const Vec2 d = b - a;
        const float length = d.length();
        if (length <= 0) continue;
        // The edge normal scaled to half the border: for (0,0) to (10,0) with width 4, n is (0,2)
        // and the strip spans y from -2 to 2. Zero-length edges were skipped because this divides
        // by the length.
        const Vec2 n(-d.y / length * half, d.x / length * half);
        addTriangleFan({a - n, b - n, b + n, a + n}, border);
    }
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color) {
    addTriangleFan({origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)}, color);
}

void DrawNode::drawSolidCircle(const Vec2& centre, float radius, unsigned segments, const Color4B& color) {
    if (segments < 3) segments = 3;
    std::vector<Vec2> points;
    points.reserve(segments);
    for (unsigned i = 0; i < segments; ++i) {
        const float angle = 2.0f * 3.14159265358979323846f * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }
    addTriangleFan(points, color);
}

void DrawNode::clear() {
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (indices_.empty() || getOpacity() == 0) return;
    std::vector<RenderVertex> world(vertices_);
    const unsigned opacity = getOpacity();
    for (RenderVertex& v : world) {
        v.position = nodeToWorld.apply(v.position);
        // Computed as unsigned to avoid overflow: alpha 200 at opacity 128 gives 100.
        v.color.a = static_cast<uint8_t>(v.color.a * opacity / 255);
    }
    renderer.drawTriangles(nullptr, world.data(), world.size(), indices_.data(), indices_.size());
}

}  // namespace engine
