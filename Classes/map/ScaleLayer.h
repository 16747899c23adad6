// The world map's pinch zoom: a touch layer that sees every touch without taking it and turns two
// fingers moving apart or together into a scale within its bounds, reported through a callback.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

class ScaleLayer : public engine::Layer {
public:
    static constexpr int kPriority = -999;

    static ScaleLayer* create(float minimum, float maximum, float initial);
    bool initWithBounds(float minimum, float maximum, float initial);

    // Runs after every scale change of a pinch.
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    float getScale() const { return scale_; }
    // The midpoint of the two fingers where the pinch began.
    engine::Vec2 getTouchCenter() const { return (startPoints_[0] + startPoints_[1]) / 2; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    bool tracks(const engine::Touch* touch) const;
    void release(engine::Touch* touch);

    float minimum_ = 1;
    float maximum_ = 1;
    float scale_ = 1;
    float gestureStartScale_ = 1;
    std::vector<engine::Touch*> touches_;  // the fingers down, in the order they came
    engine::Vec2 startPoints_[2];
    std::function<void()> callback_;
};
