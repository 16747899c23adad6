// Interval actions on a node's position, scale, rotation, opacity and visibility.
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves in a straight line to a fixed position, from wherever the node is when the action starts.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

private:
    Vec2 end_;
    // Read from the node at each start, so one action can be run again from another place.
    Vec2 start_;
};

// Moves by an offset from the position at the start; running it again moves the node by the same
// offset once more.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;

private:
    Vec2 delta_;
    Vec2 start_;
};

// Scales x and y independently to fixed values.
class ScaleTo : public ActionInterval {
public:
    // Uses the same scale for both axes.
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    // Protected so that ScaleBy can set the end scale at each start and reuse ScaleTo's update.
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

// Multiplies the scale at start by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;

private:
    // Kept apart from endX_ and endY_, which each start overwrites, so reruns and clones still
    // multiply by the factors given.
    float factorX_, factorY_;
};

// Clockwise degrees. RotateTo turns the short way.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    // The angle as requested; update works from start_ and delta_ instead.
    float end_;
    float start_ = 0;
    // Signed turn from start_, within -180 to 180, worked out at each start.
    float delta_ = 0;
};

// Turns by the full signed amount, so it can go the long way round or spin several times.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    RotateBy(float duration, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;

private:
    float delta_;
    float start_ = 0;
};

// From the current opacity to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    uint8_t end_;
    // Replaced by the node's opacity at each start while fromCurrent_ is true.
    uint8_t start_ = 255;
    // False makes start_ a fixed value that startWithTarget leaves alone; the FadeIn and FadeOut
    // constructors set both.
    bool fromCurrent_ = true;
};

// 0 -> 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    explicit FadeIn(float duration);
    FadeIn* clone() const override;
};

// 255 -> 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    explicit FadeOut(float duration);
    FadeOut* clone() const override;
};

// Changes nothing on the node; its duration is what counts, for example as a pause between the
// steps of a Sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    explicit DelayTime(float duration);
    DelayTime* clone() const override;
};

// Toggles visibility `times` times over the duration; stopping restores the visibility it had.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    Blink(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;

private:
    // Never below 1; the constructor raises smaller values.
    int times_;
    // Captured at each start and put back both at the end and on stop.
    bool originalVisible_ = true;
};

}  // namespace engine
