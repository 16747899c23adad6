/*
 * Drives each frame's work in a fixed order: actions, then per-frame updates, then keyed timers,
 * all on scaled time. Every live entry holds one reference to its target. Removal only marks an
 * entry; compact() erases it once no pass is running, so update() can walk the lists by index
 * while callbacks change them. Entries are stamped with the frame they were added in and wait for
 * a later one.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/scene/Node.h"

namespace engine {

Scheduler::Scheduler() : actionManager_(new ActionManager()) {}

Scheduler::~Scheduler() {
    unscheduleAll();
    compact();
    delete actionManager_;
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const Ref* target) {
    for (Timer& t : timers_) {
        // Removed entries may linger until compact(), so they are skipped; the same key can then
        // be scheduled anew during a pass.
        if (!t.removed && t.target == target && t.key == key) return &t;
    }
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(const std::string& key, const Ref* target) const {
    for (const Timer& t : timers_) {
        if (!t.removed && t.target == target && t.key == key) return &t;
    }
    return nullptr;
}

void Scheduler::schedule(Callback callback, Ref* target, const std::string& key, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (!target || !callback) return;
    if (Timer* existing = findTimer(key, target)) {
        // Only the interval changes: the old callback, repeat count, delay and elapsed time stay,
        // and the new callback is dropped.
        existing->interval = std::max(0.0f, interval);
        return;
    }
    target->retain();
    Timer timer;
    timer.callback = std::move(callback);
    timer.target = target;
    timer.key = key;
    timer.interval = std::max(0.0f, interval);
    timer.delay = std::max(0.0f, delay);
    timer.repeat = repeat;
    // Without a delay the first call waits one interval. With interval 2 and delay 5 the calls
    // come at about 5, 7 and 9 seconds.
    timer.delayDone = delay <= 0;
    timer.paused = paused;
    timer.addedFrame = frame_;
    timers_.push_back(std::move(timer));
}

void Scheduler::removeTimer(Timer& timer) {
    timer.removed = true;
    // The entry stays until compact(): callers release the target afterwards, since its
    // destructor may unschedule more.
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    Timer* t = findTimer(key, target);
    if (!t) return;
    removeTimer(*t);
    if (updating_ == 0) compact();
    // Released last, since this may destroy the target and its destructor may call back in here.
    // After compact() the pointer t is no longer valid.
    target->release();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    if (!target) return;
    for (const Update& u : updates_) {
        if (!u.removed && u.target == target) return;
    }
    target->retain();
    updates_.push_back(Update{target, paused, false, frame_});
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (Update& u : updates_) {
        if (!u.removed && u.target == target) {
            u.removed = true;
            if (updating_ == 0) compact();
            target->release();
            return;
        }
    }
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    target->retain();
    unsigned released = 0;
    for (Timer& t : timers_) {
        if (!t.removed && t.target == target) {
            removeTimer(t);
            ++released;
        }
    }
    if (updating_ == 0) compact();
    // One release per removed timer, made after the loop so that no destructor can alter timers_
    // during the walk. The retain above keeps the target alive through unscheduleUpdate.
    for (unsigned i = 0; i < released; ++i) target->release();
    unscheduleUpdate(target);
    target->release();
}

void Scheduler::unscheduleAll() {
    std::vector<Ref*> targets;
    for (const Timer& t : timers_) {
        if (!t.removed) targets.push_back(t.target);
    }
    for (const Update& u : updates_) {
        if (!u.removed) targets.push_back(u.target);
    }
    for (Timer& t : timers_) t.removed = true;
    for (Update& u : updates_) u.removed = true;
    if (updating_ == 0) compact();
    // A target with two timers and an update is listed three times and released three times. All
    // entries are marked first, so a destructor that unschedules finds nothing left to release.
    for (Ref* target : targets) target->release();
}

void Scheduler::pauseTarget(Ref* target) {
    for (Timer& t : timers_) {
        if (t.target == target) t.paused = true;
    }
    for (Update& u : updates_) {
        if (u.target == target) u.paused = true;
    }
}

void Scheduler::resumeTarget(Ref* target) {
    for (Timer& t : timers_) {
        if (t.target == target) t.paused = false;
    }
    for (Update& u : updates_) {
        if (u.target == target) u.paused = false;
    }
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    for (const Timer& t : timers_) {
        // The first live entry speaks for the target, timers before updates; a target with no
        // entries counts as not paused.
        if (!t.removed && t.target == target) return t.paused;
    }
    for (const Update& u : updates_) {
        if (!u.removed && u.target == target) return u.paused;
    }
    return false;
}

void Scheduler::compact() {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
                  timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const Update& u) { return u.removed; }),
                   updates_.end());
}

void Scheduler::beginFrame() {
    // Anything added between this call and update() waits a frame: from frame 7 this makes 8, a
    // timer is stamped 8, and update() skips it at 8. Without this call update() advances the
    // number itself, so a timer stamped 7 runs at 8.
    ++frame_;
    frameBegun_ = true;
}

void Scheduler::update(float dt) {
    if (!frameBegun_) ++frame_;
    frameBegun_ = false;
    const float scaled = dt * timeScale_;
    const uint64_t frame = frame_;

    ++updating_;
    actionManager_->update(scaled, frame);

    // Entries appended during the pass were added this frame and are skipped by addedFrame.
    for (size_t i = 0; i < updates_.size(); ++i) {
        if (updates_[i].removed || updates_[i].paused || updates_[i].addedFrame >= frame) continue;
        // Read out first because update() may grow updates_ and move its entries; the retain
        // covers a target that unschedules itself.
        Node* target = updates_[i].target;
        target->retain();
        target->update(scaled);
        target->release();
    }

    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer* t = &timers_[i];
        if (t->removed || t->paused || t->addedFrame >= frame) continue;
        t->elapsed += scaled;
        const double due = t->delayDone ? t->interval : t->delay;
        if (!timeReached(t->elapsed, due)) continue;
        // The callback gets the time really elapsed, and the overshoot is not carried over: with
        // interval 1 and steps of 0.4 it fires on the third step with 1.2.
        const float callDt = static_cast<float>(t->elapsed);
        t->elapsed = 0;
        t->delayDone = true;
        // Tested before the count goes up: with repeat 2 the counts 0, 1, 2 give three calls, the
        // third being last.
        const bool last = t->repeat != kRepeatForever && t->timesExecuted >= t->repeat;
        ++t->timesExecuted;
        // The callback may schedule more (timers_ may grow): copy what is needed first.
        Callback callback = t->callback;
        Ref* target = t->target;
        target->retain();
        // Removed before the call, so the callback can schedule the same key again as a fresh
        // timer.
        if (last) {
            removeTimer(*t);
            target->release();  // the timer's reference; the call still holds one
        }
        callback(callDt);
        target->release();
    }
    --updating_;
    if (updating_ == 0) compact();
}

}  // namespace engine
