/*
 * Turns a two-finger pinch into a scale kept within bounds. The second touch fixes both start
 * points, each move multiplies the base scale by the change in finger distance and runs the
 * callback, and the end of a touch makes the reached scale the next base.
 */
#include "map/ScaleLayer.h"

#include <algorithm>

#include "engine/input/Touch.h"

ScaleLayer* ScaleLayer::create(float minimum, float maximum, float initial) {
    auto* layer = new ScaleLayer();
    if (!layer->initWithBounds(minimum, maximum, initial)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ScaleLayer::initWithBounds(float minimum, float maximum, float initial) {
    minimum_ = minimum;
    maximum_ = maximum;
    scale_ = std::clamp(initial, minimum, maximum);
    gestureStartScale_ = scale_;
    setTouchPriority(kPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

bool ScaleLayer::tracks(const engine::Touch* touch) const {
    return std::find(touches_.begin(), touches_.end(), touch) != touches_.end();
}

bool ScaleLayer::onTouchBegan(engine::Touch* touch) {
    if (tracks(touch)) {
        return true;
    }
    touches_.push_back(touch);
    if (touches_.size() == 2) {
        startPoints_[0] = touches_[0]->getLocation();
        startPoints_[1] = touches_[1]->getLocation();
    }
    return true;
}

void ScaleLayer::onTouchMoved(engine::Touch* touch) {
    if (touches_.size() != 2 || !tracks(touch)) {
        return;
    }
    const float startDistance = startPoints_[0].distance(startPoints_[1]);
    // Two fingers starting on one point would divide by zero.
    if (startDistance <= 0) {
        return;
    }
    const float distance = touches_[0]->getLocation().distance(touches_[1]->getLocation());
    // Fingers 100 apart at the start and 150 now turn a base of 1.2 into 1.8, before clamping.
    scale_ = std::clamp(distance / startDistance * gestureStartScale_, minimum_, maximum_);
    if (callback_) {
        callback_();
    }
}

void ScaleLayer::release(engine::Touch* touch) {
    if (!tracks(touch)) {
        return;
    }
    // Lifting either finger ends the pinch for both, so no pointer to a finished touch stays
    // behind.
    touches_.clear();
    gestureStartScale_ = scale_;
}

void ScaleLayer::onTouchEnded(engine::Touch* touch) {
    release(touch);
}

void ScaleLayer::onTouchCancelled(engine::Touch* touch) {
    release(touch);
}
