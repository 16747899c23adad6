/*
 * Runs the revive page: a pick in the list of dead heroes updates the price, and the button
 * revives the chosen hero. The list holds the choice, and both refreshPrice and revive ask it for
 * the seq, with 0 meaning nothing is chosen. After a success the choice, the price and the list
 * are reset together.
 */
#include "heroes/HeroReviveLayer.h"

#include "data/LocalLanguage.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/HeroNames.h"
#include "heroes/HeroPickList.h"
#include "heroes/ReviveRules.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/GameSound.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextTitle = 35;
constexpr int kTextRevived = 36;
constexpr int kTextChooseHero = 37;
constexpr float kListWidth = 750;
constexpr float kListMargin = 160;
constexpr float kListBelow = 270;
constexpr float kListX = 20;
constexpr float kListAboveBottom = 455;
constexpr int kListDepth = 10;

}  // namespace

HeroReviveLayer* HeroReviveLayer::create() {
    auto* page = new HeroReviveLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool HeroReviveLayer::init() {
    if (!BLayer::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    setTitle(localLanguage(kTextTitle));
    layout_->setPositionY(visibleBottom() + kListMargin);
    bindTouch("Button_1");
    setLabelText(layout_, "Label_1", "0");

    // The list gets what remains between the two margins after 270 is kept back: for a visible
    // area from 0 to 1136 that is 976 - 160 - 270 = 546.
    const float height = (visibleTop() - kListMargin) - (visibleBottom() + kListMargin) - kListBelow;
    list_ = HeroChooseDieList::create();
    // The seq argument can be ignored because the list stores its choice before it calls back.
    list_->setCallback([this](int) { refreshPrice(); });
    list_->initList({kListWidth, height}, {kListX, visibleBottom() + kListAboveBottom});
    addChild(list_, kListDepth);
    return true;
}

void HeroReviveLayer::refreshPrice() {
    const int seq = list_->getChosen();
    if (seq == 0) {
        return;
    }
    const HeroData hero = PlayData::data()->getHero(seq);
    setLabelText(layout_, "Label_1", std::to_string(revivePrice(hero.star, hero.level)));
}

void HeroReviveLayer::revive() {
    const int seq = list_->getChosen();
    if (seq == 0) {
        showStringCenter(localLanguage(kTextChooseHero));
        return;
    }
    const HeroData hero = PlayData::data()->getHero(seq);
    // The price is worked out again from the save, not taken from the label. The order matters:
    // reviveHero is not tried when the gold check fails, and the page stays unchanged if either
    // refuses.
    if (!itemCountCheck(goods::kGold, revivePrice(hero.star, hero.level)) || !reviveHero(seq)) {
        return;
    }
    // The choice is cleared before the reload because the hero is no longer among the dead.
    // Another tap on the button then asks for a hero instead of reviving the same seq again.
    list_->clearChoice();
    setLabelText(layout_, "Label_1", "0");
    list_->refresh();
    refreshTitle(true);
    showStringCenter(formatText(localLanguage(kTextRevived), getHeroName(seq).c_str()).c_str());
    playSoundEffect("ms/yingxiongfuhuo.mp3");
}

void HeroReviveLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_1") {
        revive();
    }
}
