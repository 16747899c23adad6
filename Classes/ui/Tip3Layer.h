// The map purchase confirmation: the shop's map offer cell, the map's description, a close
// button and a buy button. The cell comes from the shop (page hooks); without one only the
// texts show.
#pragma once

#include "ui/BNoticeLayer.h"
#include "ui/TargetAction.h"

class Tip3Layer : public BNoticeLayer {
public:
    static Tip3Layer* create(int shopId, TargetAction action);
    bool init(int shopId, TargetAction action);

    // The buy button is taken away (the map is owned).
    void setNoBuyBtn();

    void touchTarget(engine::ui::Widget* sender) override;
    void cleanup() override;

private:
    TargetAction action_;
};
