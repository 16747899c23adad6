/*
 * Runs the dialog that appoints, replaces or dismisses the assistant of one post. After init has
 * loaded the layout and bound the buttons, setSeq shows the current hero and builds the list of
 * choices. A button press then changes the post, runs the owner's callback and closes the dialog.
 */
#include "heroes/ChangeHeroLayer.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/AssistantRules.h"
#include "heroes/HeroPickList.h"
#include "heroes/HeroNames.h"
#include "ui/HeroItem.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextCurrent = 305;
constexpr int kTextChoose = 306;
constexpr engine::Vec2 kCurrentAt{264, 800};
constexpr engine::Size kListSize{690, 286};
constexpr engine::Vec2 kListAt{22, 370};
constexpr engine::Size kEmptyFrame{750, 450};
constexpr float kDismissDrop = 50;
constexpr int kListDepth = 10;

}  // namespace

ChangeHeroLayer* ChangeHeroLayer::create() {
    auto* dialog = new ChangeHeroLayer();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ChangeHeroLayer::init() {
    if (!BNoticeLayer::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    // The dialog itself works at -2500, while setSeq gives the list -2501, which keeps the two one
    // step apart.
    setPriority(kWidgetPriority + 1);
    bindCloseButton("Button_1");
    bindTouch("Button_2");
    bindTouch("Button_3");
    setLabelText(layout_, "Label_2", localLanguage(kTextCurrent));
    setLabelText(layout_, "Label_3", localLanguage(kTextChoose));
    return true;
}

void ChangeHeroLayer::cleanup() {
    // Lets go of the owner's callback before the base class cleans up.
    callback_.reset();
    BNoticeLayer::cleanup();
}

// Call this once, after init: each call adds another portrait and list, and with no choices it
// moves the dismiss button down again.
void ChangeHeroLayer::setSeq(int current, int kind) {
    current_ = current;
    kind_ = kind;
    std::string name;
    // An empty post shows the name of the hero configured for the empty-slot portrait, or a blank
    // name if that entry is not found.
    if (current != 0) {
        name = getHeroName(current);
    } else if (const tagTHeroCfg* hero = DataConfigMgr::GetInstance()->getHeroCfg(HeroItem::kEmptySlotPortrait)) {
        name = getHeroLocal(hero, DATA_CONFIG_TYPE_NAME);
    }
    setLabelText(layout_, "Label_1", name);
    HeroItem* portrait = HeroItem::create();
    portrait->setHeroSeq(current);
    portrait->setPosition(kCurrentAt);
    addChild(portrait, kLayoutDepth + 1);

    list_ = HeroChooseChangeList::create(current);
    list_->initListWithPriority(kListSize, kListAt, kWidgetPriority);
    addChild(list_, kListDepth);

    engine::ui::Widget* dismiss = layout_->getWidgetByName("Button_3");
    if (dismiss != nullptr) {
        // With a current assistant of 0 there is nobody to dismiss, so the button is hidden and
        // also stops taking touches.
        dismiss->setVisible(current != 0);
        dismiss->setTouchEnabled(current != 0);
    }
    if (list_->getIds().empty()) {
        if (engine::ui::Widget* frame = layout_->getWidgetByName("ImageView_1111111"))
            frame->setContentSize(kEmptyFrame);
        if (engine::ui::Widget* divider = layout_->getWidgetByName("ImageView_33_0")) divider->setVisible(false);
        // Confirm stays visible when there is nobody to choose, but it no longer reacts to
        // touches.
        if (engine::ui::Widget* confirm = layout_->getWidgetByName("Button_2")) confirm->setTouchEnabled(false);
        if (dismiss != nullptr) dismiss->setPositionY(dismiss->getPositionY() - kDismissDrop);
    }
}

void ChangeHeroLayer::touchTarget(engine::ui::Widget* sender) {
    const std::string& name = sender->getName();
    if (name == "Button_2") {
        const int chosen = list_ != nullptr ? list_->getChosen() : 0;
        // A choice of 0 means nothing was picked and stops the test before assignAssistant is
        // called. The callback runs only if the assignment succeeds, but the dialog closes in each
        // case.
        if (chosen != 0 && assignAssistant(kind_, chosen)) {
            callback_();
        }
        close();
    } else if (name == "Button_3") {
        dismissAssistant(kind_);
        callback_();
        close();
    }
}
