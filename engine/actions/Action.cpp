/*
 * Turns time steps into progress from 0 to 1: an interval action derives it from its accumulated
 * elapsed time, an instant one goes straight to 1 in its first step.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/scene/Scheduler.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
}

void Action::stop() {}

void Action::setVisualWork(bool run) {
    visualWork_ = run;
}

ActionInterval::ActionInterval(double duration) {
    duration_ = std::max(0.0, duration);
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Starting from zero again lets the same object be run more than once.
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    if (timeReached(elapsed_, duration_)) {
        update(1.0f);
    } else {
        // With a duration of 2 and 0.5 elapsed this passes 0.25.
        update(static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0)));
    }
}

bool ActionInterval::isDone() const {
    return timeReached(elapsed_, duration_);
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    (void)dt;
    done_ = true;
    update(1.0f);
}

}  // namespace engine
