/*
 * Sets a progress timer's percentage by linear interpolation between two values fixed at
 * construction. The timer's own percentage is never read, so it jumps to from_ when the action
 * begins.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/scene/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return createAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

ProgressFromTo::ProgressFromTo(float duration, float fromPercentage, float toPercentage)
    : ActionInterval(duration), from_(fromPercentage), to_(toPercentage) {}

void ProgressFromTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) {
        // Uses to_ itself at the end to avoid a rounding error.
        timer->setPercentage(t >= 1 ? to_ : from_ + (to_ - from_) * t);
    }
}

ProgressFromTo* ProgressFromTo::clone() const {
    return ProgressFromTo::create(getDuration(), from_, to_);
}

}  // namespace engine
