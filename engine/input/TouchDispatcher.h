// Targeted touch dispatch: each touch is offered to handlers in priority order.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {

// Receives one touch per call. Only touches claimed in began are followed by moved, ended or
// cancelled.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    // true claims the touch.
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch* touch) { (void)touch; }
    virtual void onTouchEnded(Touch* touch) { (void)touch; }
    virtual void onTouchCancelled(Touch* touch) { (void)touch; }
};

// Handlers run by ascending priority (lower number first); at equal priority the most recently
// added runs first. A claim by a swallowing handler hides the touch from every later handler.
// Handlers added, removed or re-prioritised during a dispatch take effect after it; a handler
// removed during a dispatch gets no further calls. While disabled, events are dropped and the
// touches that were claimed are cancelled.
class TouchDispatcher {
public:
    TouchDispatcher() = default;
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // `owner` (usually the delegate's node) is retained while registered and during each call.
    void addHandler(TouchDelegate* delegate, Ref* owner, int priority, bool swallowsTouches);
    void removeHandler(TouchDelegate* delegate);
    void setPriority(TouchDelegate* delegate, int priority);
    void setSwallowsTouches(TouchDelegate* delegate, bool swallows);
    bool hasHandler(const TouchDelegate* delegate) const;
    void removeAllHandlers();

    // Design-space events for one touch id.
    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id, const Vec2& location);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Touches currently down and known to the dispatcher.
    size_t activeTouchCount() const { return touches_.size(); }
    // The registered delegates in the order a new touch would be offered to them.
    std::vector<const TouchDelegate*> delegatesInOrder() const;

private:
    struct Handler {
        TouchDelegate* delegate;
        Ref* owner;
        int priority;
        bool swallows;
        uint64_t order;  // registration counter: newer handlers have larger numbers
        bool removed = false;
        std::vector<int> claimed;
    };
    enum class Phase { Moved, Ended, Cancelled };

    void dispatchFollowUp(Touch* touch, Phase phase);
    void sortHandlers();
    void applyPending();
    Handler* find(const TouchDelegate* delegate);
    const Handler* find(const TouchDelegate* delegate) const;

    std::vector<Handler> handlers_;
    std::vector<Handler> toAdd_;
    std::vector<TouchDelegate*> toRemove_;
    bool resortPending_ = false;
    int dispatching_ = 0;
    uint64_t nextOrder_ = 1;
    bool enabled_ = true;
    std::map<int, Touch*> touches_;
};

}  // namespace engine
