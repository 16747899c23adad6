// The item purchase confirmation: title, text, the item's icon (or a generic picture), a close
// button and an action button.
#pragma once

#include "ui/BNoticeLayer.h"
#include "ui/TargetAction.h"

class Tip2Layer : public BNoticeLayer {
public:
    // id <= 0 shows the generic picture instead of an item.
    static Tip2Layer* create(bool isEquip, int id, const char* title, const char* text, TargetAction action);
    bool init(bool isEquip, int id, const char* title, const char* text, TargetAction action);

    // The action button shows the buy picture, which carries its word, instead of its title.
    void setBuyButton();

    void touchTarget(engine::ui::Widget* sender) override;
    void cleanup() override;

private:
    TargetAction action_;
};
