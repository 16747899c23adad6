// Enhancing one piece with enhancement stones (depth 9999): its attributes now and at the next
// level, that level's stone cost and the stones held.
#pragma once

#include "ui/BNoticeLayer.h"
#include "ui/TargetAction.h"

class QianghuaLayer : public BNoticeLayer {
public:
    static constexpr int kDepth = 9999;
    static constexpr int kWidgetPriority = -9001;

    static QianghuaLayer* create();
    bool init() override;

    // The piece `equipSeq`, worn by `heroSeq` or (0) in the store; either way the piece alone
    // decides.
    void setEquipSeq(int heroSeq, int equipSeq);
    // Called after an enhancement.
    void setCallback(TargetAction callback) { callback_ = std::move(callback); }

    void touchTarget(engine::ui::Widget* sender) override;
    void cleanup() override;

private:
    void showLevels();

    int equipSeq_ = 0;
    TargetAction callback_;
};
