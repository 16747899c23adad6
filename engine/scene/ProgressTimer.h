// Shows part of a sprite by a percentage: a radial sweep from 12 o'clock (clockwise, or
// counter-clockwise when reversed) or a bar. Default anchor (0.5, 0.5); content size = the
// sprite's.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite);
    explicit ProgressTimer(Sprite* sprite);
    ~ProgressTimer() override;

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // 0..100, clamped.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }
    // Bar: where the bar grows from, normalized (default (0.5, 0.5)), and which axes it grows
    // along (default (1, 1)); (0, y) with (1, 0) fills from the left.
    void setMidpoint(const Vec2& midpoint) { midpoint_ = midpoint; }
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
    const Vec2& getBarChangeRate() const { return barChangeRate_; }

    // The shown region as a polygon in normalized sprite coordinates ((0, 0) bottom-left,
    // (1, 1) top-right); empty at 0 %.
    std::vector<Vec2> shownPolygon() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
};

}  // namespace engine
