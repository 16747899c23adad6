/*
 * Builds larger actions out of smaller ones, which a composite retains and drives on its own
 * target. Sequence, Spawn and Repeat turn their progress back into elapsed seconds, work out from
 * that the progress of each member, and start and stop members as their time comes. RepeatForever
 * has no length of its own, so it passes raw frame time to its inner action. A composite must be
 * started before it is updated, as starting resets the flags that say what has run. A member may
 * stop the composite from inside an update, so the loops test stopped_ before going on.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// Gives the sum for steps in a row or the maximum for members side by side: 2 s and 3 s make 5 or
// 3. An empty list has length 0.
double durationOf(const std::vector<FiniteTimeAction*>& actions, bool sum) {
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        total = sum ? total + a->getDuration() : std::max<double>(total, a->getDuration());
    }
    return total;
}

// Has to run before the constructors, which read each action's duration and retain it without a
// null test. The order of the remaining actions is kept.
std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions, const char* who) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* a : actions) {
        if (a) {
            kept.push_back(a);
        } else {
            logWarning("%s: null action ignored", who);
        }
    }
    return kept;
}

// Progress of a member that spans [start, start + duration] at `elapsed` seconds.
float progressAt(double elapsed, double start, double duration) {
    // A zero-length member counts as complete at once, which also keeps the division below away
    // from zero. Otherwise a 4 s member starting at 2 s has progress 0.25 at 3 s.
    if (duration <= 0 || timeReached(elapsed - start, duration)) return 1.0f;
    return static_cast<float>(std::clamp((elapsed - start) / duration, 0.0, 1.0));
}

// True when there are members and every one only changes what is drawn.
bool allVisualOnly(const std::vector<FiniteTimeAction*>& actions) {
    // all_of is true for an empty list, so emptiness is tested separately.
    return !actions.empty() &&
           std::all_of(actions.begin(), actions.end(), [](const FiniteTimeAction* a) { return a->isVisualOnly(); });
}

// Applies progress `p` to a member, unless nothing is drawn and the member only changes the
// picture: then only its end counts.
void advance(FiniteTimeAction* member, float p) {
    if (p >= 1 || Action::visualWork() || !member->isVisualOnly()) member->update(p);
}

}  // namespace

// --- Sequence --------------------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(withoutNulls(actions, "Sequence"));
}

// Gives each step its offset from the start: steps of 1, 2 and 0.5 s begin at 0, 1 and 3, and the
// whole lasts 3.5 s.
Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(durationOf(actions, true)) {
    visualOnly_ = allVisualOnly(actions);
    double start = 0;
    for (FiniteTimeAction* a : actions) {
        a->retain();
        steps_.push_back(Step{a, start});
        start += a->getDuration();
    }
}

Sequence::~Sequence() {
    for (Step& s : steps_) s.action->release();
}

// Only resets the flags, so the sequence can run again. Each step is started by update() when its
// turn comes, and so reads the node as the steps before it left it.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    stopped_ = false;
    for (Step& s : steps_) {
        s.started = false;
        s.finished = false;
    }
}

// One call may finish several steps. With steps of 1 s and 2 s, t = 0.5 is 1.5 s in: the first
// gets progress 1 and stops, the second starts and gets 0.25.
void Sequence::update(float t) {
    const double elapsed = t >= 1 ? duration_ : t * duration_;
    for (Step& s : steps_) {
        if (stopped_) break;  // a step removed the node or stopped its actions
        if (s.finished) continue;
        // A step at offset 0 is exempt from the time test, so the first one starts even at t = 0.
        if (!timeReached(elapsed, s.start) && s.start > 0) break;
        if (!s.started) {
            s.started = true;
            s.action->startWithTarget(target_);
        }
        // At the end every remaining step gets exactly 1, whatever rounding the summed offsets
        // carry.
        const float p = t >= 1 ? 1.0f : progressAt(elapsed, s.start, s.action->getDuration());
        advance(s.action, p);
        if (p < 1) break;
        s.finished = true;
        s.action->stop();
    }
}

// Steps that have not started have nothing to undo and are left alone. Setting stopped_ first ends
// an update() loop that is still running further up the call stack.
void Sequence::stop() {
    stopped_ = true;
    for (Step& s : steps_) {
        if (s.started && !s.finished) {
            s.finished = true;
            s.action->stop();
        }
    }
    ActionInterval::stop();
}

// Clones the steps as well, so the copy has its own members and progress flags.
Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const Step& s : steps_) copies.push_back(s.action->clone());
    return withMarkOf(Sequence::create(copies));
}

// --- Spawn -----------------------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(withoutNulls(actions, "Spawn"));
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(durationOf(actions, false)) {
    visualOnly_ = allVisualOnly(actions);
    for (FiniteTimeAction* a : actions) {
        a->retain();
        members_.push_back(Member{a});
    }
}

Spawn::~Spawn() {
    for (Member& m : members_) m.action->release();
}

// All members start here, before any is updated, so each reads the node as it was when the spawn
// began.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    stopped_ = false;
    for (Member& m : members_) {
        m.finished = false;
        m.action->startWithTarget(target);
    }
}

// Members of 1 s and 4 s at t = 0.5 are 2 s in: the shorter gets 1 and is stopped, the longer gets
// 0.5. Finished members are skipped from then on.
void Spawn::update(float t) {
    const double elapsed = t >= 1 ? duration_ : t * duration_;
    for (Member& m : members_) {
        if (stopped_) break;
        if (m.finished) continue;
        const float p = t >= 1 ? 1.0f : progressAt(elapsed, 0, m.action->getDuration());
        advance(m.action, p);
        if (p >= 1) {
            m.finished = true;
            m.action->stop();
        }
    }
}

void Spawn::stop() {
    stopped_ = true;
    for (Member& m : members_) {
        if (!m.finished) {
            m.finished = true;
            m.action->stop();
        }
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const Member& m : members_) copies.push_back(m.action->clone());
    return withMarkOf(Spawn::create(copies));
}

// --- Repeat ----------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        logWarning("Repeat: null action");
        return nullptr;
    }
    return createAutoreleased<Repeat>(action, times);
}

// With times 0 the length is 0 and update() never starts the inner action.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(static_cast<double>(action->getDuration()) * times), inner_(action), times_(times) {
    inner_->retain();
    visualOnly_ = inner_->isVisualOnly();
}

Repeat::~Repeat() {
    inner_->release();
}

// The inner action is started by update() at the top of each round, so a relative move continues
// from where the last round ended.
void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
    stopped_ = false;
}

// A long frame may complete several rounds. With a 2 s action repeated 5 times, t = 0.5 is 5 s in:
// rounds 0 and 1 finish, and round 2, which began at 4 s, gets 0.5. At t = 1 all rounds still owed
// run to their end, so none is lost.
void Repeat::update(float t) {
    const double innerDuration = inner_->getDuration();
    const double elapsed = t >= 1 ? duration_ : t * duration_;
    while (completed_ < times_ && !stopped_) {
        if (!innerRunning_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
        const double loopStart = completed_ * innerDuration;
        const float p = t >= 1 ? 1.0f : progressAt(elapsed, loopStart, innerDuration);
        advance(inner_, p);
        if (p < 1) break;
        inner_->stop();
        innerRunning_ = false;
        ++completed_;
    }
}

void Repeat::stop() {
    stopped_ = true;
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

Repeat* Repeat::clone() const {
    return withMarkOf(Repeat::create(inner_->clone(), times_));
}

// --- RepeatForever ---------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        logWarning("RepeatForever: null action");
        return nullptr;
    }
    return createAutoreleased<RepeatForever>(action);
}

RepeatForever::RepeatForever(ActionInterval* action) : inner_(action) {
    inner_->retain();
    visualOnly_ = inner_->isVisualOnly();
}

RepeatForever::~RepeatForever() {
    inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // A zero-length inner action runs once per frame; otherwise leftover time carries over.
    if (inner_->isDone() && inner_->getDuration() > 0) {
        // Read before the restart, because the new run counts its own elapsed time.
        double leftover = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // Each finished pass takes one inner duration off the leftover. For a 1 s action, 2.2 s
        // left becomes 1.2, then 0.2, and the third pass stays unfinished and ends the loop.
        while (leftover > 0) {
            inner_->step(static_cast<float>(leftover));
            if (!inner_->isDone()) break;
            leftover = inner_->getElapsed() - inner_->getDuration();
            inner_->stop();
            inner_->startWithTarget(target_);
        }
    } else if (inner_->isDone()) {
        // Subtracting a zero duration would never shrink the leftover, so this case restarts
        // without the loop.
        inner_->stop();
        inner_->startWithTarget(target_);
    }
}

// step() restarts the inner action whenever it ends, so it is stopped here without asking whether
// it runs.
void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

RepeatForever* RepeatForever::clone() const {
    return withMarkOf(RepeatForever::create(inner_->clone()));
}

}  // namespace engine
