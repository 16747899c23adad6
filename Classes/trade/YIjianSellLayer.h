// The bulk sale of store pieces (a pop-up over the warehouse): four exclusive rules, the sale
// with its confirmation, and the close button.
#pragma once

#include "trade/SaleRules.h"
#include "ui/BNoticeLayer.h"

namespace engine::ui {
class CheckBox;
}

class YIjianSellLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_yijianSell.ExportJson";
    static constexpr int kPriority = -3000;
    static constexpr int kConfirmTag = 18432;
    static constexpr int kConfirmDepth = 999;

    static YIjianSellLayer* create();
    bool init() override;

    // Ticking box n clears the others (not while the confirmation is open).
    void checkBoxTouched(engine::ui::CheckBox* box);
    // The gold the ticked rule's pieces fetch (0 without a ticked rule).
    int getSellGold() const;
    // The confirmation's answer: sells the pieces, redraws the warehouse and closes.
    void doSell();
    void touchTarget(engine::ui::Widget* sender) override;

    bool hasRule() const { return rule_ != 0; }
    BulkSellRule getRule() const { return static_cast<BulkSellRule>(rule_); }

private:
    engine::ui::CheckBox* boxes_[4] = {};
    int rule_ = 0;
};
