/*
 * Shows a summary of the player's cards on a small panel and opens the full details on a tap. The
 * timer renews only the countdown; names and icon change only when refresh runs, so code that
 * changes card ownership must call it on a panel already shown.
 */
#include "events/VipSimple.h"

#include "data/DataConfigMgr.h"
#include "data/TableTexts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "events/VipCards.h"
#include "events/VipDetail.h"
#include "save/TextFormat.h"
#include "ui/LayoutLoader.h"
#include "ui/WidgetLookup.h"

namespace {

// An unknown product yields an empty name, which leaves the label blank.
const char* productName(int product) {
    const tagTGemCfg* record = DataConfigMgr::GetInstance()->getGemCfg(static_cast<unsigned short>(product));
    return record != nullptr ? getGemLocal(record, DATA_CONFIG_TYPE_NAME) : "";
}

}  // namespace

VipSimple* VipSimple::create() {
    auto* panel = new VipSimple();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool VipSimple::init() {
    if (!Layer::init()) {
        return false;
    }
    layout_ = loadLayout(kLayoutFile);
    addChild(layout_);
    bindWidgetTouch(layout_, "Button_1", [this](engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) {
        touch(sender, type);
    });
    refresh();
    updateTime();
    schedule([this](float) { updateTime(); }, "countdown", 1.0f);
    return true;
}

// Shows two cards at most. Owning levels 3 and 1 gives products 1 and 3; owning all three gives
// products 1 and 2, and level 1 is left out. With no card the first line falls back to level 1's
// product.
void VipSimple::refresh() {
    // The best card first; the next lower one owned on the second line.
    int best = vip::cardProduct(1);
    // 0 stands for no second card, since the products used here run from 1 to 3.
    int second = 0;
    if (vip::ownsCard(3)) {
        best = vip::cardProduct(3);
        second = vip::ownsCard(2) ? vip::cardProduct(2) : vip::ownsCard(1) ? vip::cardProduct(1) : 0;
    } else if (vip::ownsCard(2)) {
        best = vip::cardProduct(2);
        second = vip::ownsCard(1) ? vip::cardProduct(1) : 0;
    }
    setLabelText(layout_, "Label_1", productName(best));
    setImagePicture(layout_, "ImageView_1", formatText("data/icon/zuanshi/%d.png", best));
    engine::ui::Text* secondLine = setLabelText(layout_, "Label_3", second != 0 ? productName(second) : "");
    if (secondLine != nullptr) {
        secondLine->setVisible(second != 0);
    }
}

void VipSimple::updateTime() {
    const std::string countdown = vip::nextRewardCountdown();
    if (!countdown.empty()) {
        setLabelText(layout_, "Label_2", countdown);
    }
}

// Acts on the finished tap only. The details are added to the panel's parent rather than to the
// panel, hence the test for one.
void VipSimple::touch(engine::ui::Widget*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::Ended || getParent() == nullptr) {
        return;
    }
    if (VipDetail* detail = VipDetail::create()) {
        getParent()->addChild(detail, kDetailDepth);
    }
}
