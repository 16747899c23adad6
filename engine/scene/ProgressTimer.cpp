/*
 * Draws a percentage of a sprite as a textured polygon. shownPolygon() works out the visible
 * region in a unit square from the percentage, type and direction, and draw() maps that region
 * onto the sprite's quad and texture coordinates and sends it as a triangle fan. The timer holds a
 * reference to its sprite from setSprite() until the sprite is replaced or the timer is destroyed.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Where a ray from the centre (0.5, 0.5) at `degrees` clockwise from 12 o'clock leaves the unit square.
Vec2 edgePoint(float degrees) {
    const float r = degrees * kPi / 180.0f;
    const float dx = std::sin(r);
    const float dy = std::cos(r);
    // The distance to the nearer side is the smaller of the two; a nearly zero component gets a
    // huge distance so that it never wins and nothing divides by zero. At 90 degrees tx is 0.5,
    // giving (1, 0.5).
    const float tx = std::fabs(dx) > 1e-6f ? 0.5f / std::fabs(dx) : 1e9f;
    const float ty = std::fabs(dy) > 1e-6f ? 0.5f / std::fabs(dy) : 1e9f;
    const float t = std::min(tx, ty);
    return Vec2(std::clamp(0.5f + dx * t, 0.0f, 1.0f), std::clamp(0.5f + dy * t, 0.0f, 1.0f));
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleased<ProgressTimer>(sprite);
}

ProgressTimer::ProgressTimer(Sprite* sprite) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_) return;
    // The new sprite is retained before the old one is released, in case releasing the old one
    // would drop the last reference to the new one.
    if (sprite) sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

std::vector<Vec2> ProgressTimer::shownPolygon() const {
    const float alpha = percentage_ / 100.0f;
    if (alpha <= 0) return {};
    if (type_ == Type::Bar) {
        // An axis with rate 1 grows with the percentage and one with rate 0 stays at full size.
        // With midpoint (0, 0.5), rate (1, 0) and 30 %, grow is (0.3, 1), so the bar spans (0, 0)
        // to (0.3, 1).
        const Vec2 grow(1.0f - barChangeRate_.x + alpha * barChangeRate_.x,
                        1.0f - barChangeRate_.y + alpha * barChangeRate_.y);
        const Vec2 lo(midpoint_.x - grow.x * midpoint_.x, midpoint_.y - grow.y * midpoint_.y);
        const Vec2 hi(midpoint_.x + grow.x * (1 - midpoint_.x), midpoint_.y + grow.y * (1 - midpoint_.y));
        return {lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)};
    }
    if (alpha >= 1) return {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    // Clockwise from 12 o'clock: the corners at 45, 135, 225 and 315 degrees.
    static const Vec2 corners[4] = {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)};
    const float sweep = alpha * 360.0f;
    std::vector<Vec2> polygon{Vec2(0.5f, 0.5f), Vec2(0.5f, 1)};
    for (int i = 0; i < 4; ++i) {
        // Strictly less: at a sweep of exactly 45 degrees edgePoint() already supplies the corner.
        // At 50 % the sweep is 180, so the polygon is the centre, top middle, (1, 1), (1, 0) and
        // (0.5, 0).
        if (45.0f + 90.0f * static_cast<float>(i) < sweep) polygon.push_back(corners[i]);
    }
    polygon.push_back(edgePoint(sweep));
    if (reverse_) {
        for (Vec2& p : polygon) p.x = 1 - p.x;
    }
    return polygon;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!sprite_ || getOpacity() == 0) return;
    Vec2 quad[4];
    Vec2 uvs[4];
    if (!sprite_->quad(quad, uvs)) return;
    const std::vector<Vec2> polygon = shownPolygon();
    if (polygon.size() < 3) return;
    // Normalized (s, t) -> node position and texture coordinate, both affine over the quad.
    const Vec2 origin = quad[0];
    const Vec2 across = quad[1] - quad[0];
    const Vec2 up = quad[3] - quad[0];
    const Vec2 uvAcross = uvs[1] - uvs[0];
    const Vec2 uvUp = uvs[3] - uvs[0];
    // The two opacities multiply, 128 and 128 giving 64; the colour comes from the sprite alone,
    // not from the timer.
    const Color4B color(sprite_->getColor(), static_cast<uint8_t>(getOpacity() * sprite_->getOpacity() / 255));
    std::vector<RenderVertex> vertices;
    vertices.reserve(polygon.size());
    for (const Vec2& p : polygon) {
        const Vec2 local = origin + across * p.x + up * p.y;
        vertices.push_back(RenderVertex{nodeToWorld.apply(local), color, uvs[0] + uvAcross * p.x + uvUp * p.y});
    }
    // A fan around the first point (the centre for radial timers).
    std::vector<int> indices;
    // n vertices give n - 2 triangles, which is why polygons under 3 points were turned away
    // above.
    for (size_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    renderer.drawTriangles(sprite_->getTexture(), vertices.data(), vertices.size(), indices.data(), indices.size());
}

}  // namespace engine
