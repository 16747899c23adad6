/*
 * Gives both victory screens their common behaviour. A derived screen calls initVictory from its
 * own init, then fills in losses and rewards from onEnter, and passes touches to turnPage before
 * handling its own buttons. The battle is not stored but looked up through the parent, so it can
 * be found only once the screen has been added to it.
 */
#include "battle/VictoryLayer.h"

#include "battle/BattleLosses.h"
#include "battle/FightLayer.h"
#include "data/LocalLanguage.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "save/TextFormat.h"
#include "ui/GameSound.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kNoLossText = 62;
constexpr int kLossText = 67;
// The victory's rating by stars: three, two, one.
constexpr int kThreeStarText = 63;
constexpr int kTwoStarText = 64;
constexpr int kOneStarText = 65;

}  // namespace

bool VictoryLayer::initVictory(const char* layoutFile) {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(layoutFile);
    for (const char* name : {"Button_1", "Button_2", "Button_3", "Button_4"}) {
        bindTouch(name);
    }
    if (auto* header = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName("ImageView_0"))) {
        header->loadTexture("data/dabeijing/shenglibiaotou.png");
    }
    playSoundEffect("ms/zhandoushengli.mp3");
    return true;
}

// Null when the screen has no parent or its parent is not a FightLayer, so callers must check it.
// During init there is no parent yet.
FightLayer* VictoryLayer::fight() const {
    return dynamic_cast<FightLayer*>(getParent());
}

// A name missing from the layout, or one that is not a text widget, is silently skipped, so
// screens with different layouts can share this.
void VictoryLayer::setText(const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName(name))) {
        label->setString(text);
    }
}

void VictoryLayer::showLosses() {
    FightLayer* battle = fight();
    BattleLosses losses =
        countLosses(battle != nullptr ? battle->getRoster() : std::vector<std::pair<int, int>>{}, marchingUnits);
    setText("Label_loss",
            losses.lost == 0 ? localLanguage(kNoLossText) : formatText(localLanguage(kLossText), losses.text.c_str()));
    // Anything other than three or two stars gets the one-star text.
    setText("Label_star",
            localLanguage(losses.stars == 3 ? kThreeStarText : (losses.stars == 2 ? kTwoStarText : kOneStarText)));
    // The two images depend on the same count as the text: two stars show ImageView_6 alone, three
    // show both, one shows neither.
    showWidget(layout_->getWidgetByName("ImageView_6"), losses.stars >= 2);
    showWidget(layout_->getWidgetByName("ImageView_7"), losses.stars >= 3);
}

void VictoryLayer::listRewards(RewardList rewards) {
    pages_.setRewards(std::move(rewards));
    showPage(1);
}

void VictoryLayer::showPage(int page) {
    pages_.showPage(this, layout_, page);
}

// A true result means the touch is used up, and the caller must not look at the button again.
bool VictoryLayer::turnPage(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_2") {
        pages_.previous(this, layout_);
        return true;
    }
    if (sender->getName() == "Button_3") {
        pages_.next(this, layout_);
        return true;
    }
    return false;
}
