/*
 * Shows the seven-day sign-in and pays it as a side effect of being built. init loads the layout,
 * draws the rewards, then calls signin::signInWeek and sets the day marks from its result. The
 * close button passes control to MonthRewardLayer::check, which decides whether the thirty-day
 * pop-up follows.
 */
#include "rewards/DayRewardLayer.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetLayer.h"
#include "rewards/MonthRewardLayer.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/GameSound.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace {

// Below the centre, so that the tip of the reward rises above the pop-up.
constexpr float kLayoutBelowCentre = 440;
constexpr float kGemIconScale = 0.75f;
constexpr const char* kGoldIcon = "data/icon/112.png";  // the gold bag

}  // namespace

DayRewardLayer* DayRewardLayer::create() {
    auto* popup = new DayRewardLayer();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool DayRewardLayer::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayoutFile);
    layout_->setPositionY(visibleCentre().y - kLayoutBelowCentre);
    if (engine::ui::Widget* close = bindTouch("Button_1")) {
        // The button's own click sound is off because touchTarget plays the closing sound itself.
        close->setClickSoundEnabled(false);
    }
    fillIcons();

    // Pays before the marks are set, so that today's day is among them: with day 2 stored and day
    // 3 paid here, days 1 to 3 are marked. A day of 0 leaves the marks hidden.
    signIn_ = signin::signInWeek();
    for (int day = 1; day <= signin::kWeekDays; ++day) {
        const bool marked = day <= signIn_.day;
        for (const char* mark : {"ImageView_gou%d", "ImageView_d%d"}) {
            if (engine::ui::Widget* widget = layout_->getWidgetByName(formatText(mark, day))) {
                widget->setVisible(marked);
            }
        }
    }
    // Only a day paid by this very call is stamped; a pop-up built when nothing was due shows its
    // marks at rest. The mark may be missing from the layout, since stampSignInMark accepts null.
    if (signIn_.paid) {
        stampSignInMark(layout_->getWidgetByName(formatText("ImageView_gou%d", signIn_.day)));
    }
    return true;
}

void DayRewardLayer::fillIcons() {
    for (int day = 1; day <= signin::kWeekDays; ++day) {
        const signin::Reward& reward = signin::weekReward(day);
        const std::string icon = formatText("ImageView_gem%d", day);
        // For a hero, id picks the portrait and amount is the grade that picks the frame: id 6
        // with amount 4 loads npc_tou/6.png and yingxiong-c4.png.
        if (reward.kind == signin::Reward::Kind::Hero) {
            setImagePicture(layout_, icon.c_str(), formatText("data/npc_tou/%d.png", reward.id));
            setImagePicture(layout_, formatText("ImageView_bg%d", day).c_str(),
                            formatText("ui/kuangti/yingxiong-c%d.png", reward.amount),
                            engine::PictureSource::Kind::Frame);
        } else if (reward.id == goods::kGems) {
            if (engine::ui::ImageView* gem = setImagePicture(layout_, icon.c_str(), "data/icon/zuanshi/9.png")) {
                gem->setScale(kGemIconScale);
            }
        } else {
            setImagePicture(layout_, icon.c_str(),
                            reward.id == goods::kGold ? kGoldIcon : formatText("data/icon/%d.png", reward.id));
        }
    }
}

void DayRewardLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() != "Button_1") {
        return;
    }
    close();
    // Opens nothing when the thirty-day reward is not due or its pop-up is already there.
    MonthRewardLayer::check();
    playSoundEffect("ms/anniubukeyong.mp3");
}
