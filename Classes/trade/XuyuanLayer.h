// The wishing pool page (child 126 of the city layer): the three reward kinds to choose from,
// today's wishes, the cost of the next wish and the wish button.
#pragma once

#include "trade/WishRules.h"
#include "ui/BLayer.h"

class XuyuanLayer : public BLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_xuyuanchi.ExportJson";
    static constexpr int kRewardDepth = 99;

    static XuyuanLayer* create();
    bool init() override;

    // Recomputes and shows the cost of the next wish.
    void refreshCount();
    // Pays the cost and grants the chosen kind; ignored while a wish is in progress.
    void wish();
    // 0 hero, 1 equipment, 2 gems: moves the selection frame onto its picture.
    void resetTar(signed char kind);
    // The subtitle: the time to the next daily reset.
    void refreshTime();
    void touchTarget(engine::ui::Widget* sender) override;

    const WishCost& getCost() const { return cost_; }
    signed char getKind() const { return kind_; }

private:
    WishCost cost_;
    signed char kind_ = 0;
    bool wishing_ = false;
};
