/*
 * Offers a new touch to the handlers in sorted order, notes in each handler which touch ids it
 * claimed, and sends later moves and ends only to handlers holding a claim. Callbacks may add,
 * remove or re-prioritise handlers, so dispatching_ counts the dispatches in progress; while it is
 * above zero, those changes wait in toAdd_, toRemove_ and resortPending_ until the outermost
 * dispatch runs applyPending. touches_ holds one reference to each touch that is down.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/input/InputObserver.h"

namespace engine {

// Touches still down are released without a cancelled call, since the handlers are already gone by
// then.
TouchDispatcher::~TouchDispatcher() {
    removeAllHandlers();
    for (auto& [id, touch] : touches_) touch->release();
}

// An entry marked removed counts as absent, although it still sits in handlers_ during the
// dispatch.
TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) {
    for (Handler& h : handlers_) {
        if (h.delegate == delegate && !h.removed) return &h;
    }
    return nullptr;
}

const TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) const {
    for (const Handler& h : handlers_) {
        if (h.delegate == delegate && !h.removed) return &h;
    }
    return nullptr;
}

void TouchDispatcher::addHandler(TouchDelegate* delegate, Ref* owner, int priority, bool swallowsTouches) {
    if (!delegate) return;
    if (dispatching_ > 0) {
        // A pending removal of the same delegate is superseded by this registration.
        toRemove_.erase(std::remove(toRemove_.begin(), toRemove_.end(), delegate), toRemove_.end());
        for (const Handler& h : toAdd_) {
            if (h.delegate == delegate) return;
        }
        if (find(delegate)) return;
        if (owner) owner->retain();
        toAdd_.push_back(Handler{delegate, owner, priority, swallowsTouches, nextOrder_++, false, {}});
        return;
    }
    // A delegate that is already registered keeps its priority and flag; setPriority and
    // setSwallowsTouches change them.
    if (find(delegate)) return;
    if (owner) owner->retain();
    handlers_.push_back(Handler{delegate, owner, priority, swallowsTouches, nextOrder_++, false, {}});
    sortHandlers();
}

void TouchDispatcher::removeHandler(TouchDelegate* delegate) {
    if (dispatching_ > 0) {
        auto pending =
            std::find_if(toAdd_.begin(), toAdd_.end(), [&](const Handler& h) { return h.delegate == delegate; });
        if (pending != toAdd_.end()) {
            if (pending->owner) pending->owner->release();
            toAdd_.erase(pending);
        }
        // Marked instead of erased because running loops walk handlers_ by index: an erase would
        // shift the later entries down and make a loop skip one.
        if (Handler* h = find(delegate)) {
            h->removed = true;  // no more calls in this dispatch
            toRemove_.push_back(delegate);
        }
        return;
    }
    auto it =
        std::find_if(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return h.delegate == delegate; });
    if (it == handlers_.end()) return;
    // Copied before the erase destroys the entry and released after it: the release may destroy
    // the owner, and a destructor that calls removeHandler again must find nothing left.
    Ref* owner = it->owner;
    handlers_.erase(it);
    if (owner) owner->release();
}

void TouchDispatcher::setPriority(TouchDelegate* delegate, int priority) {
    for (Handler& h : toAdd_) {
        if (h.delegate == delegate) h.priority = priority;
    }
    if (Handler* h = find(delegate)) {
        h->priority = priority;
        // Sorting now would move entries under a loop that runs by index, which could call one
        // handler twice and skip another.
        if (dispatching_ > 0) {
            resortPending_ = true;
        } else {
            sortHandlers();
        }
    }
}

// Unlike a priority, the flag changes at once, even during a dispatch. touchBegan reads it after
// the callback, so a handler can decide inside onTouchBegan whether to swallow that very touch.
void TouchDispatcher::setSwallowsTouches(TouchDelegate* delegate, bool swallows) {
    for (Handler& h : toAdd_) {
        if (h.delegate == delegate) h.swallows = swallows;
    }
    if (Handler* h = find(delegate)) h->swallows = swallows;
}

bool TouchDispatcher::hasHandler(const TouchDelegate* delegate) const {
    if (find(delegate)) return true;
    return std::any_of(toAdd_.begin(), toAdd_.end(), [&](const Handler& h) { return h.delegate == delegate; });
}

void TouchDispatcher::removeAllHandlers() {
    std::vector<Ref*> owners;
    for (Handler& h : handlers_) {
        if (h.owner) owners.push_back(h.owner);
    }
    for (Handler& h : toAdd_) {
        if (h.owner) owners.push_back(h.owner);
    }
    handlers_.clear();
    toAdd_.clear();
    toRemove_.clear();
    // Released last, when the lists are already empty, so an owner destroyed here can call
    // removeHandler without disturbing a loop over them.
    for (Ref* owner : owners) owner->release();
}

// Registrations still waiting in toAdd_ are left out here, though hasHandler counts them.
std::vector<const TouchDelegate*> TouchDispatcher::delegatesInOrder() const {
    std::vector<const TouchDelegate*> delegates;
    for (const Handler& handler : handlers_) {
        if (!handler.removed) delegates.push_back(handler.delegate);
    }
    return delegates;
}

// For example, entries with priorities 0, 0, -10 and orders 1, 2, 3 end up in the sequence of
// orders 3, 2, 1.
void TouchDispatcher::sortHandlers() {
    std::stable_sort(handlers_.begin(), handlers_.end(), [](const Handler& a, const Handler& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        return a.order > b.order;  // newest first
    });
}

// Removals come first, then additions, then one sort that covers the additions and any priority
// change made meanwhile. Removals alone need no sort, as erasing keeps the order.
void TouchDispatcher::applyPending() {
    for (TouchDelegate* delegate : toRemove_) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(),
                               [&](const Handler& h) { return h.delegate == delegate && h.removed; });
        if (it != handlers_.end()) {
            Ref* owner = it->owner;
            handlers_.erase(it);
            if (owner) owner->release();
        }
    }
    toRemove_.clear();
    const bool added = !toAdd_.empty();
    for (Handler& h : toAdd_) handlers_.push_back(std::move(h));
    toAdd_.clear();
    if (added || resortPending_) sortHandlers();
    resortPending_ = false;
}

void TouchDispatcher::touchBegan(int id, const Vec2& location) {
    // Reported before the enabled_ check, so the observer also sees input that a disabled
    // dispatcher drops.
    observeInput({InputEvent::Kind::TouchBegan, id, location, {}});
    if (!enabled_) return;
    if (auto it = touches_.find(id); it != touches_.end()) {
        // The same id again without an end: finish the old touch first.
        dispatchFollowUp(it->second, Phase::Cancelled);
    }
    auto* touch = new Touch(id, location);
    // Stored even if no handler ends up claiming it; the reference from new stays here until the
    // touch ends or is cancelled.
    touches_[id] = touch;

    ++dispatching_;
    // By index with a snapshot of the count: handlers added now wait for the next touch.
    const size_t count = handlers_.size();
    // With handlers at -2000 (swallowing), -999 and 0, a claim by the first ends the loop and the
    // other two never see the touch. If it declines and -999 claims without swallowing, 0 is still
    // asked.
    for (size_t i = 0; i < count; ++i) {
        if (handlers_[i].removed) continue;
        TouchDelegate* delegate = handlers_[i].delegate;
        Ref* owner = handlers_[i].owner;
        if (owner) owner->retain();
        const bool claimed = delegate->onTouchBegan(touch);
        if (owner) owner->release();
        Handler* h = &handlers_[i];
        if (!claimed) continue;
        // A swallowing handler that removes itself while claiming still hides the touch.
        if (!h->removed) h->claimed.push_back(id);
        if (h->swallows) break;
    }
    --dispatching_;
    if (dispatching_ == 0) applyPending();
}

void TouchDispatcher::dispatchFollowUp(Touch* touch, Phase phase) {
    const int id = touch->getId();
    // This extra reference keeps the touch valid to the end of the function, after touches_ has
    // given up its own.
    touch->retain();
    ++dispatching_;
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
        Handler* h = &handlers_[i];
        if (h->removed) continue;
        auto claim = std::find(h->claimed.begin(), h->claimed.end(), id);
        if (claim == h->claimed.end()) continue;
        // The claim goes before the callback, so a nested dispatch for the same id cannot deliver
        // a second end to this handler.
        if (phase != Phase::Moved) h->claimed.erase(claim);
        const bool swallows = h->swallows;
        TouchDelegate* delegate = h->delegate;
        Ref* owner = h->owner;
        if (owner) owner->retain();
        switch (phase) {
            case Phase::Moved: delegate->onTouchMoved(touch); break;
            case Phase::Ended: delegate->onTouchEnded(touch); break;
            case Phase::Cancelled: delegate->onTouchCancelled(touch); break;
        }
        if (owner) owner->release();
        if (swallows) break;
    }
    --dispatching_;
    if (phase != Phase::Moved) {
        // Claims that a swallowing handler hid from later handlers end with the touch too.
        for (Handler& h : handlers_) {
            h.claimed.erase(std::remove(h.claimed.begin(), h.claimed.end(), id), h.claimed.end());
        }
        auto it = touches_.find(id);
        // A callback may already have ended this touch, or begun another with the same id;
        // comparing pointers keeps that newer touch from being released in its place.
        if (it != touches_.end() && it->second == touch) {
            touches_.erase(it);
            touch->release();
        }
    }
    touch->release();
    if (dispatching_ == 0) applyPending();
}

void TouchDispatcher::touchMoved(int id, const Vec2& location) {
    observeInput({InputEvent::Kind::TouchMoved, id, location, {}});
    if (!enabled_) return;
    auto it = touches_.find(id);
    // An id not known here, such as one that began while the dispatcher was disabled, is ignored.
    if (it == touches_.end()) return;
    it->second->moveTo(location);
    dispatchFollowUp(it->second, Phase::Moved);
}

void TouchDispatcher::touchEnded(int id, const Vec2& location) {
    observeInput({InputEvent::Kind::TouchEnded, id, location, {}});
    if (!enabled_) return;
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second->moveTo(location);
    dispatchFollowUp(it->second, Phase::Ended);
}

void TouchDispatcher::touchCancelled(int id, const Vec2& location) {
    observeInput({InputEvent::Kind::TouchCancelled, id, location, {}});
    if (!enabled_) return;
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second->moveTo(location);
    dispatchFollowUp(it->second, Phase::Cancelled);
}

void TouchDispatcher::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    if (!enabled) {
        // Collected first because dispatchFollowUp erases from touches_, which would invalidate an
        // iterator walking the map.
        std::vector<Touch*> down;
        for (auto& [id, touch] : touches_) down.push_back(touch);
        for (Touch* touch : down) dispatchFollowUp(touch, Phase::Cancelled);
    }
    enabled_ = enabled;
}

}  // namespace engine
