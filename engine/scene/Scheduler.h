// Timers and per-frame updates of nodes, and the global time scale.
//
// Semantics the game relies on:
// - a timer accumulates scaled dt from the frame after the one it was scheduled in; when the
//   accumulated time reaches its interval (first: its delay) it is called with dt = the
//   accumulated time, which then restarts at 0: no catch-up, at most one call per frame;
// - interval 0 means every frame;
// - each frame runs the actions first, then per-frame updates, then timers in scheduling order;
// - timers of a paused target keep their accumulated time and do not advance.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TimeReached.h"

namespace engine {

class ActionManager;
class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xFFFFFFFFu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `target` is retained while it has timers. The callback runs repeat + 1 times
    // (kRepeatForever: until unscheduled). Scheduling an existing (target, key) again changes
    // its interval and keeps its other state.
    void schedule(Callback callback, Ref* target, const std::string& key, float interval, unsigned repeat, float delay,
                  bool paused);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;
    // Calls target->update(dt) every frame, in the order updates were scheduled.
    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Ref* target);
    // Timers and update of the target; its actions are left alone.
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Multiplies dt for actions, updates and timers. Default 1.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Marks the start of a frame: what is scheduled from here on first advances next frame.
    // update() calls it itself when no frame was begun.
    void beginFrame();
    // One frame of unscaled dt: actions, updates, timers.
    void update(float dt);

    ActionManager& getActionManager() { return *actionManager_; }
    // Frame number used to hold back work added during the current frame.
    uint64_t currentFrame() const { return frame_; }

private:
    struct Timer {
        Callback callback;
        Ref* target;
        std::string key;
        double interval;
        double delay;
        unsigned repeat;
        unsigned timesExecuted = 0;
        double elapsed = 0;
        bool delayDone = false;
        bool paused;
        bool removed = false;
        uint64_t addedFrame;
    };
    struct Update {
        Node* target;
        bool paused;
        bool removed = false;
        uint64_t addedFrame;
    };

    Timer* findTimer(const std::string& key, const Ref* target);
    const Timer* findTimer(const std::string& key, const Ref* target) const;
    void removeTimer(Timer& timer);
    void compact();

    std::vector<Timer> timers_;
    std::vector<Update> updates_;
    ActionManager* actionManager_;
    float timeScale_ = 1;
    uint64_t frame_ = 0;
    bool frameBegun_ = false;
    int updating_ = 0;
};

}  // namespace engine
