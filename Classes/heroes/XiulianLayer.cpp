/*
 * Lets the player pick a hero and send it to train. init builds the page from its layout and
 * connects the list of heroes, whose callback shows the picked one through heroChosen. The start
 * button reaches start through touchTarget; start takes the seq from the list, not from the
 * portrait, and leaves the rules and the spending to startTraining.
 */
#include "heroes/XiulianLayer.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/HeroPickList.h"
#include "heroes/TrainingRules.h"
#include "net/NetTime.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/HeroItem.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr const char* kChooseHero = "请选择一个英雄进行修炼";
constexpr const char* kStarted = "英雄带着酒肉去修炼了..";
constexpr engine::Vec2 kChosenOffset{-113, -80};
constexpr int kListDepth = 10;

}  // namespace

XiulianLayer* XiulianLayer::create() {
    auto* page = new XiulianLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool XiulianLayer::init() {
    if (!BNoticeLayer::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    setPriority(kWidgetPriority + 1);
    bindCloseButton("Button_1");
    bindTouch("Button_2");
    const char* icons[] = {"ImageView_2", "ImageView_3"};
    const int provisions[] = {goods::kProvision1, goods::kProvision2};
    // icons and provisions pair up by index; a widget that the layout lacks, or that is no
    // picture, is skipped.
    for (int k = 0; k < 2; ++k) {
        if (auto* icon = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName(icons[k]))) {
            icon->loadTexture(formatText("data/icon/%d.png", provisions[k]));
        }
    }
    setLabelText(layout_, "Label_2", std::to_string(kTrainingProvisions));
    setLabelText(layout_, "Label_3", std::to_string(kTrainingProvisions));

    list_ = HeroChooseXiulianList::create();
    list_->setCallback([this](int seq) { heroChosen(seq); });
    list_->initListWithPriority({690, 300}, {22, 492}, kWidgetPriority);
    addChild(list_, kListDepth);
    return true;
}

void XiulianLayer::heroChosen(int seq) {
    engine::ui::Widget* anchor = layout_->getWidgetByName("ImageView_1");
    // The portrait is made at the first pick and reused later, so its place is worked out once,
    // from the placeholder picture or from a fixed point when the layout has none.
    if (chosen_ == nullptr) {
        chosen_ = HeroItem::create();
        // The placeholder belongs to the layout and the portrait to the page, so the position is
        // carried over through world coordinates.
        const engine::Vec2 at =
            anchor != nullptr ? convertToNodeSpace(anchor->getWorldPosition()) : engine::Vec2{375, 1000};
        chosen_->setPosition(at.x + kChosenOffset.x, at.y + kChosenOffset.y);
        addChild(chosen_, kListDepth);
    }
    chosen_->setHeroSeq(seq);
    if (anchor != nullptr) {
        anchor->setVisible(false);
    }
}

void XiulianLayer::start() {
    const int now = NetTime::getIns()->getTime();
    if (now < 1) {
        return;
    }
    const int seq = list_->getChosen();
    if (seq == 0) {
        showStringCenter(kChooseHero);
        return;
    }
    const int items[] = {goods::kProvision1, goods::kProvision2};
    const int needs[] = {kTrainingProvisions, kTrainingProvisions};
    // startTraining tests the provisions again inside its transaction and may still refuse, in
    // which case the page stays open.
    if (!itemCountCheckMore(items, needs, 2) || !startTraining(seq, now)) {
        return;
    }
    showStringCenter(kStarted);
    close();
}

void XiulianLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_2") {
        start();
    }
}
