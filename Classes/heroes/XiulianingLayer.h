// The training under way: who trains, the time left (every second), and halving the time left
// for gems.
#pragma once

#include "ui/BNoticeLayer.h"

class XiulianingLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_xiulian2.json";
    static constexpr int kWidgetPriority = -2501;
    static constexpr int kTipDepth = 999;

    static XiulianingLayer* create();
    bool init() override;

    // Shows the time left; closes the page once the training is due.
    void updateTime();
    void buyTimeConfirm();

    void touchTarget(engine::ui::Widget* sender) override;
};
