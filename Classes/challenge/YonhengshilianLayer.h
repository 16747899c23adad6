// The eternal trial page: the best floor, the next milestone and its reward, the sweep's price and
// the countdown to the daily reset; close, start a run above the best, and sweep.
#pragma once

#include "ui/BNoticeLayer.h"

class YonhengshilianLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_wujinshilian.ExportJson";

    static YonhengshilianLayer* create();
    bool init() override;

    void updateTime();
    // "Button_2" starts a run, "Button_3" sweeps ("Button_1" closes).
    void touchTarget(engine::ui::Widget* sender) override;
    void startFight();
    void saodang();
    void saodangConfirm();

private:
    int price() const;
};
