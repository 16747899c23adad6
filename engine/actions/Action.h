// Actions change a node over time. Durations are seconds of scaled game time.
//
// An interval action ends in the frame where its elapsed time reaches its duration and applies
// its final state exactly. Composite actions carry leftover time into the next step; instant
// steps run in the frame the previous step ends.
//
// Some actions only change what is drawn: picture frames (Animate), fades, turns, blinks, and any
// action marked with visualOnly() (a drifting cloud, a bird's flight); a composite of such actions
// is one too. A run that draws nothing skips their work (Action::setVisualWork(false)): started on
// a node, such an action applies its end state at once, or, when it never ends, is not started;
// inside a composite that carries rules (a callback, a walk) it keeps its time and applies only
// its end state, so timers and callbacks run in the same frames as when drawing.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to its node and resets its progress.
    virtual void startWithTarget(Node* target);
    // Called by the action manager each frame with scaled dt.
    virtual void step(float dt) = 0;
    // Applies progress t in [0, 1].
    virtual void update(float t) { (void)t; }
    virtual bool isDone() const = 0;
    // Called once when the action finishes or is stopped; leaves the node as it is.
    virtual void stop();
    // A fresh copy that can run on another node.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    bool isVisualOnly() const { return visualOnly_; }
    void markVisualOnly() { visualOnly_ = true; }

    // Whether actions that only change what is drawn run (true unless a run draws nothing).
    static void setVisualWork(bool run);
    static bool visualWork() { return visualWork_; }

protected:
    // A copy keeps the mark of what it copies.
    template <typename T>
    T* withMarkOf(T* copy) const {
        if (copy != nullptr && visualOnly_) copy->markVisualOnly();
        return copy;
    }

    Node* target_ = nullptr;
    bool visualOnly_ = false;

private:
    int tag_ = kInvalidTag;
    static inline bool visualWork_ = true;
};

// Marks `action` as changing only what is drawn and returns it.
template <typename T>
T* visualOnly(T* action) {
    if (action != nullptr) action->markVisualOnly();
    return action;
}

// An action with a known duration (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return static_cast<float>(duration_); }
    FiniteTimeAction* clone() const override = 0;

protected:
    double duration_ = 0;
};

// Progress follows the elapsed time.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;

protected:
    explicit ActionInterval(double duration);

private:
    double elapsed_ = 0;
};

// Happens at once: done after its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    ActionInstant* clone() const override = 0;

private:
    bool done_ = false;
};

}  // namespace engine
