// The card details: name and description of every owned card (highest level first; product 3
// when none is owned) and the countdown to the next daily card reward.
#pragma once

#include "ui/BNoticeLayer.h"

class VipDetail : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_vipdetail.ExportJson";

    static VipDetail* create();
    bool init() override;

    // "Label_3", every second.
    void updateTime();
    // "Button_1" closes.
    void touchTarget(engine::ui::Widget* sender) override;
};
