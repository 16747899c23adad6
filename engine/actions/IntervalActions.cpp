/*
 * Changes one property of a node over a set time: position, scale, rotation, opacity or
 * visibility, or nothing at all for a plain wait. Starting an action reads the values it needs
 * from the node, and each update computes the new value from those and the progress t instead of
 * adding to the last one. Updates may therefore be skipped without drift, but an update before the
 * start would work from unset values. Clones are made from the configured values, not from what a
 * run has read.
 */
#include "engine/actions/IntervalActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// From 10 to 20 at 0.25 gives 12.5. Nothing is clamped, and rounding can leave the result at t = 1
// slightly off the end value, so callers that need it exact set it themselves.
float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

// --- MoveTo / MoveBy -------------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
}

MoveTo::MoveTo(float duration, const Vec2& position) : ActionInterval(duration), end_(position) {}

// The start is read when the action begins, not when it is created, so the move sets out from
// wherever earlier actions left the node.
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // The end position is assigned directly, so no rounding error remains after the move.
    target_->setPosition(t >= 1 ? end_ : Vec2(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t)));
}

MoveTo* MoveTo::clone() const {
    return withMarkOf(MoveTo::create(getDuration(), end_));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

MoveBy::MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

// From (10, 0) with a delta of (100, 0), t = 0.25 gives (35, 0). The position is absolute, so
// changes made by others since the start are overwritten, and of two moves on one node the later
// to step wins.
void MoveBy::update(float t) {
    target_->setPosition(start_ + delta_ * t);
}

MoveBy* MoveBy::clone() const {
    return withMarkOf(MoveBy::create(getDuration(), delta_));
}

// --- ScaleTo / ScaleBy -----------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
    return createAutoreleased<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (t >= 1) {
        target_->setScale(endX_, endY_);
    } else {
        target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
    }
}

ScaleTo* ScaleTo::clone() const {
    return withMarkOf(ScaleTo::create(getDuration(), endX_, endY_));
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return createAutoreleased<ScaleBy>(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleBy>(duration, scaleX, scaleY);
}

// The factors passed to the base serve only as placeholder end values; startWithTarget() replaces
// them with real scales.
ScaleBy::ScaleBy(float duration, float scaleX, float scaleY)
    : ScaleTo(duration, scaleX, scaleY), factorX_(scaleX), factorY_(scaleY) {}

// The base must run first, as it reads the start scale used here. A node at scale 2 with factor
// 1.5 ends at 3; run again, it goes from 3 to 4.5, which is why the factors are stored apart from
// the end values.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

// Copies the factors, because after a start the end values hold scales that fit only that node.
ScaleBy* ScaleBy::clone() const {
    return withMarkOf(ScaleBy::create(getDuration(), factorX_, factorY_));
}

// --- RotateTo / RotateBy ---------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
}

RotateTo::RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {
    // Lets a composite leave out updates short of the end while nothing is drawn; the update at t
    // = 1 sets the full result by itself.
    visualOnly_ = true;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // Picks the shorter way round. fmod keeps the sign and leaves less than a full turn, then
    // anything past half a turn is swapped for the opposite direction: 350 to 10 gives -340, which
    // becomes +20. Exactly 180 either way stays as it is.
    delta_ = std::fmod(end_ - start_, 360.0f);
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(float t) {
    // Ends at start plus delta, not at end_, so a turn from 350 to 10 finishes at 370. That looks
    // the same, but the stored angle may lie outside 0 to 360.
    target_->setRotation(t >= 1 ? start_ + delta_ : start_ + delta_ * t);
}

RotateTo* RotateTo::clone() const {
    return RotateTo::create(getDuration(), end_);
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    return createAutoreleased<RotateBy>(duration, deltaDegrees);
}

RotateBy::RotateBy(float duration, float deltaDegrees) : ActionInterval(duration), delta_(deltaDegrees) {
    visualOnly_ = true;
}

// The delta is not reduced to one turn, so 720 degrees spins the node twice.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::clone() const {
    return RotateBy::create(getDuration(), delta_);
}

// --- fades -----------------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

FadeTo::FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {
    visualOnly_ = true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // FadeIn and FadeOut clear fromCurrent_ to keep the fixed start set in their constructors.
    if (fromCurrent_) start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // Whole numbers up to 255 are exact in a float, so t = 1 needs no special case. Rounding to
    // nearest makes 255 to 0 at t = 0.5 come out as 128.
    const float value = lerp(start_, end_, t);
    target_->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

FadeTo* FadeTo::clone() const {
    return FadeTo::create(getDuration(), end_);
}

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration);
}

// Begins at 0 whatever the node's opacity, so a half-visible node jumps to transparent first.
FadeIn::FadeIn(float duration) : FadeTo(duration, 255) {
    start_ = 0;
    fromCurrent_ = false;
}

// Creates a FadeIn again, since the inherited clone would make a FadeTo that starts from the
// node's current opacity.
FadeIn* FadeIn::clone() const {
    return FadeIn::create(getDuration());
}

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration);
}

// Begins at 255 in the same way, so a dimmed node jumps to opaque before it fades.
FadeOut::FadeOut(float duration) : FadeTo(duration, 0) {
    start_ = 255;
    fromCurrent_ = false;
}

FadeOut* FadeOut::clone() const {
    return FadeOut::create(getDuration());
}

// --- DelayTime / Blink -----------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    return createAutoreleased<DelayTime>(duration);
}

// Holds nothing but a duration, which in a Sequence pushes back the start of the steps after it.
DelayTime::DelayTime(float duration) : ActionInterval(duration) {}

DelayTime* DelayTime::clone() const {
    return withMarkOf(DelayTime::create(getDuration()));
}

Blink* Blink::create(float duration, int times) {
    return createAutoreleased<Blink>(duration, times);
}

// At least one blink is forced, as update() divides by the count.
Blink::Blink(float duration, int times) : ActionInterval(duration), times_(times < 1 ? 1 : times) {
    visualOnly_ = true;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (t >= 1) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each blink: hidden for the first half of its slice, shown for the second.
    const float slice = 1.0f / static_cast<float>(times_);
    // With 2 blinks a slice is 0.5: t = 0.1 and t = 0.6 are both 0.1 into a slice and flip the
    // visibility, while t = 0.3 shows the original. A node that began hidden therefore flashes
    // into view instead.
    const float within = std::fmod(t, slice);
    target_->setVisible(within >= slice / 2 ? originalVisible_ : !originalVisible_);
}

// A stop may arrive in the flipped half of a blink, so the original visibility is put back.
// Without a target there is nothing to restore.
void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

Blink* Blink::clone() const {
    return Blink::create(getDuration(), times_);
}

}  // namespace engine
