// The red-envelope exchange (a pop-up on the running scene at depth 999): the envelopes held and
// the seven bundles they buy.
#pragma once

#include "ui/BNoticeLayer.h"

class HongbaoLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_hongbao.ExportJson";
    static constexpr int kTag = 141;  // on the running scene
    static constexpr int kDepth = 999;

    static HongbaoLayer* create();
    bool init() override;
    // A new exchange on the running scene; nullptr without one.
    static HongbaoLayer* show();

    // Shows the envelopes held.
    void refresh();
    // Exchanges option 0..6; then redraws the count and the open warehouse.
    void fafang(int option);
    void touchTarget(engine::ui::Widget* sender) override;
};
