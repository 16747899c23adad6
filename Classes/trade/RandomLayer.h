// The random-event pop-up on the city scene (tag 112, depth 9998): the event's description, what
// it costs and gives, and the close and accept buttons. Either button restarts the pause before
// the next event.
#pragma once

#include "trade/RandomEventRules.h"
#include "ui/BNoticeLayer.h"

class RandomLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_random.ExportJson";
    static constexpr int kPriority = -10000;  // its widgets at -10001

    static RandomLayer* create();
    bool init() override;

    // The event's pop-up on `parent`; nullptr (one log line) when the event cannot be shown.
    static RandomLayer* show(engine::Node* parent, int eventId);

    // Draws the event's offer and fills the pop-up; false when the event is not valid.
    bool setRandomId(int eventId);
    // Close ("Button_1") or accept ("Button_2").
    void touchTarget(engine::ui::Widget* sender) override;

    const RandomEventDeal& getDeal() const { return deal_; }

private:
    void finish();

    RandomEventDeal deal_;
};
