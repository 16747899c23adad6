// The redeem-code pop-up: a text field for the code, a close and a redeem button. A code
// already used on this device is refused here and never sent; a new one goes to the game
// server, whose reply grants the rewards.
#pragma once

#include <string>

#include "ui/BNoticeLayer.h"

namespace engine::ui {
class EditBox;
}

class DuihuanLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_duihuan.ExportJson";
    static constexpr int kFieldDepth = 99;

    static DuihuanLayer* create();
    bool init() override;

    // Whether the code is one of the codes redeemed on this device (setting "duihuanma").
    static bool isDuihuanmaUsed(const std::string& code);

    void touchTarget(engine::ui::Widget* sender) override;

    engine::ui::EditBox* getField() const { return field_; }

private:
    engine::ui::EditBox* field_ = nullptr;
};
