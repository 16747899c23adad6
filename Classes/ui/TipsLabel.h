// The floating tip queue: one tip shows at a time near the top of the screen, the next starts
// as the previous one fades, and a long queue plays faster. A queue whose current tip started
// more than 5 s ago is stale (its scene went away mid-chain) and dropped.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

class TipsLabel : public engine::Node {
public:
    static constexpr int kDepth = 9999;
    static constexpr int64_t kStaleSeconds = 5;

    static TipsLabel* getIns();
    // Drops the queue and the showing flag, as when the scenes are torn down (tests, restarts).
    static void reset();

    void addOneTips(const char* text);
    // Drops the tip just shown (if one is showing) and shows the next.
    void showNextTips();
    // Shows the queued tips once a scene runs (the economy tick calls it for PlayData::tipsPending).
    void delayShow();

    bool isShowing() const { return showing_; }
    const std::deque<std::string>& queue() const { return queue_; }
    // The label of the tip on screen, or nullptr.
    engine::Label* currentLabel() const { return current_; }

private:
    TipsLabel() = default;
    void setCurrent(engine::Label* label);

    std::deque<std::string> queue_;
    bool showing_ = false;
    int64_t startedAt_ = 0;
    engine::Label* current_ = nullptr;  // retained while it is the newest tip on screen
};
