/*
 * Lets the player tick a rule and sell all the pieces it matches. checkBoxTouched() turns the
 * boxes into rule_, where 0 means none and 1 to 4 name the ticked box. The sell button computes
 * the total from that rule and opens a confirmation on the parent node, whose answer calls
 * doSell().
 */
#include "trade/YIjianSellLayer.h"

#include "data/LocalLanguage.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/WidgetLayer.h"
#include "save/TextFormat.h"
#include "trade/CangkuLayer.h"
#include "ui/Notices.h"
#include "ui/TipLayer.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kFirstLabelText = 388;
constexpr int kFirstRuleText = 390;
constexpr int kTextNothing = 401;
constexpr int kTextConfirm = 400;

}  // namespace

YIjianSellLayer* YIjianSellLayer::create() {
    auto* popup = new YIjianSellLayer();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool YIjianSellLayer::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayoutFile);
    setPriority(kPriority);
    for (int n = 1; n <= 6; ++n) {
        // The six labels take texts 388 to 393; the last four are the rule texts that the
        // confirmation uses again.
        setLabelText(layout_, formatText("Label_%d", n).c_str(), localLanguage(kFirstLabelText + n - 1));
    }
    for (int n = 0; n < 4; ++n) {
        boxes_[n] = findWidget<engine::ui::CheckBox>(layout_, formatText("CheckBox_%d", n + 1).c_str());
        if (boxes_[n] != nullptr) {
            boxes_[n]->setSelected(false);
            boxes_[n]->addEventListener(
                [this](engine::ui::CheckBox* box, engine::ui::CheckBox::EventType) { checkBoxTouched(box); });
        }
    }
    bindTouch("Button_1");
    bindCloseButton("Button_2");
    return true;
}

void YIjianSellLayer::checkBoxTouched(engine::ui::CheckBox* box) {
    engine::Node* scene = getParent();
    const bool confirming = scene != nullptr && scene->getChildByTag(kConfirmTag) != nullptr;
    // The rule is worked out anew from the boxes at every touch, so unticking the only ticked box
    // brings it back to 0. If several are ticked, the lowest number wins.
    rule_ = 0;
    for (int n = 0; n < 4; ++n) {
        if (boxes_[n] == nullptr) {
            continue;
        }
        if (boxes_[n] != box && !confirming) {
            boxes_[n]->setSelected(false);
        }
        if (boxes_[n]->isSelected() && rule_ == 0) {
            rule_ = n + 1;
        }
    }
}

int YIjianSellLayer::getSellGold() const {
    return rule_ == 0 ? 0 : bulkSellGold(bulkSellPieces(getRule()));
}

void YIjianSellLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() != "Button_1") {
        return;
    }
    const int total = getSellGold();
    // This also covers the case without a rule, because getSellGold() then gives 0. The rule is
    // therefore at least 1 when the text below is chosen.
    if (total < 1) {
        showStringCenter(localLanguage(kTextNothing));
        return;
    }
    engine::Node* parent = getParent();
    // The tag marks an open confirmation, so repeated taps do not stack a second one.
    if (parent == nullptr || parent->getChildByTag(kConfirmTag) != nullptr) {
        return;
    }
    const std::string text =
        formatText(localLanguage(kTextConfirm), localLanguage(kFirstRuleText + rule_ - 1), total);
    TipLayer* confirm = TipLayer::create(text.c_str(), TargetAction(this, &YIjianSellLayer::doSell));
    confirm->setTouchPriority(kPriority - 2);
    parent->addChild(confirm, kConfirmDepth, kConfirmTag);
}

void YIjianSellLayer::doSell() {
    // The pieces are looked up again at the moment of the answer. If none are sold, the pop-up
    // stays open and the warehouse is not redrawn.
    if (rule_ == 0 || bulkSell(bulkSellPieces(getRule())) < 1) {
        return;
    }
    if (CangkuLayer* warehouse = CangkuLayer::getOpen()) {
        warehouse->refresh();
    }
    close();
}
