/*
 * Shows the thirty-day sign-in as a scrolling grid of tiles and pays the due day while being
 * built. check is the gate that decides whether to open it over the city. init has fillDay build
 * the tiles and record them in items_, then signs in and marks them through getDayItem, so the
 * tiles must exist before the marks are set. onEnter scrolls afterwards, by the day counter that
 * the sign-in has already moved on.
 */
#include "rewards/MonthRewardLayer.h"

#include <cmath>

#include "data/LocalLanguage.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/GameSound.h"
#include "ui/UiTags.h"
#include "ui/VisibleRect.h"

namespace {

constexpr int kTextDayNumber = 451;
constexpr int kColumns = 4;
constexpr float kItemX = 5;
constexpr float kItemTopY = 1120;
constexpr float kItemStep = 160;
constexpr int kItemDepth = 1;
constexpr float kLayoutHalfHeight = 500;
constexpr float kGemIconScale = 0.75f;
constexpr float kStampScale = 4;
constexpr float kStampSeconds = 0.2f;

bool isGemDay(const signin::Reward& reward) {
    return reward.kind == signin::Reward::Kind::Goods && reward.id == goods::kGems;
}

void setText(engine::ui::Widget* item, const char* name, const std::string& text) {
    // A missing widget and one that is not a Text both make the cast null, and the text is then
    // skipped.
    if (auto* label = dynamic_cast<engine::ui::Text*>(item->findWidgetByName(name))) {
        label->setString(text);
    }
}

}  // namespace

void stampSignInMark(engine::Node* mark) {
    // Null is accepted so that callers can pass the result of a widget lookup straight in.
    if (mark == nullptr) {
        return;
    }
    mark->setScale(kStampScale);
    mark->runAction(engine::ScaleTo::create(kStampSeconds, 1));
}

MonthRewardLayer* MonthRewardLayer::create() {
    auto* popup = new MonthRewardLayer();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void MonthRewardLayer::check() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* city = scene == nullptr ? nullptr : scene->getChildByTag(kCityLayerTag);
    // The pop-up needs the city layer as its parent, and the tag lookup keeps a second one from
    // being stacked on the first.
    if (city == nullptr || city->getChildByTag(kTag) != nullptr || !signin::isMonthDue()) {
        return;
    }
    // Creating the pop-up already pays the reward, so the conditions for showing it are tested
    // before this call.
    if (MonthRewardLayer* popup = create()) {
        city->addChild(popup, kDepth, kTag);
    }
}

bool MonthRewardLayer::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayoutFile);
    layout_->setPositionY(visibleCentre().y - kLayoutHalfHeight);
    bindCloseButton("Button_15");
    scroller_ = dynamic_cast<engine::ui::ScrollView*>(layout_->getWidgetByName("ScrollView_5"));
    // Without the scroll view no tiles are built, but the sign-in below still pays; the marks then
    // find no tile and are skipped.
    if (scroller_ != nullptr) {
        for (int day = 1; day <= signin::kMonthDays; ++day) {
            fillDay(day);
        }
    }

    // Signed in before the marks are set, so the paid day is included: with 6 stored and day 7
    // paid, days 1 to 7 are marked.
    signIn_ = signin::signInMonth();
    for (int day = 1; day <= signin::kMonthDays; ++day) {
        if (engine::ui::Widget* item = getDayItem(day)) {
            for (const char* mark : {"ImageView_7", "ImageView_8"}) {
                if (engine::ui::Widget* widget = item->findWidgetByName(mark)) {
                    widget->setVisible(day <= signIn_.day);
                }
            }
        }
    }
    if (signIn_.paid) {
        if (engine::ui::Widget* item = getDayItem(signIn_.day)) {
            stampSignInMark(item->findWidgetByName("ImageView_8"));
        }
    }
    return true;
}

void MonthRewardLayer::fillDay(int day) {
    engine::ui::Widget* item = engine::ui::LayoutReader::getInstance()->widgetFromFile(kItemLayoutFile);
    // A tile that cannot be loaded leaves its slot in items_ null, which getDayItem hands on and
    // init tests for.
    if (item == nullptr) {
        return;
    }
    // Days start at 1, columns and rows at 0, and rows run downwards. Day 6 is column 1 of row 1,
    // which puts it at x 5 + 160 = 165 and y 1120 - 160 = 960.
    const int column = (day - 1) % kColumns;
    const int row = (day - 1) / kColumns;
    item->setPosition(kItemX + kItemStep * column, kItemTopY - kItemStep * row);
    item->setName(formatText("day_%d", day));
    scroller_->addChild(item, kItemDepth);
    // A plain pointer for later lookup; the tile itself lives as a child of the scroll view.
    items_[day - 1] = item;

    const signin::Reward& reward = signin::monthReward(day);
    setText(item, "Label_5", signin::monthLabel(day));
    setText(item, "Label_6", formatText(localLanguage(kTextDayNumber), day));
    auto* icon = dynamic_cast<engine::ui::ImageView*>(item->findWidgetByName("ImageView_4"));
    engine::ui::Widget* frame = item->findWidgetByName("ImageView_3");
    if (frame != nullptr) {
        // The frame carries a hero's grade, so it is hidden on days that give goods.
        frame->setVisible(reward.kind == signin::Reward::Kind::Hero);
    }
    if (icon == nullptr) {
        return;
    }
    if (reward.kind == signin::Reward::Kind::Hero) {
        icon->loadTexture(formatText("data/npc_tou/%d.png", reward.id));
        if (auto* picture = dynamic_cast<engine::ui::ImageView*>(frame)) {
            picture->loadTexture(formatText("ui/kuangti/yingxiong-c%d.png", reward.amount),
                                 engine::PictureSource::Kind::Frame);
        }
    } else if (isGemDay(reward)) {
        icon->loadTexture("data/icon/zuanshi/9.png");
        icon->setScale(kGemIconScale);
    } else {
        icon->loadTexture(formatText("data/icon/%d.png", reward.id));
    }
}

engine::ui::Widget* MonthRewardLayer::getDayItem(int day) const {
    // A day outside 1 to 30 gives nullptr instead of an index outside the array; day 30 reads
    // items_[29].
    return day >= 1 && day <= signin::kMonthDays ? items_[day - 1] : nullptr;
}

void MonthRewardLayer::onEnter() {
    BNoticeLayer::onEnter();
    if (scroller_ == nullptr) {
        return;
    }
    // Rounds the day up to its row, counted from 1: day 13 gives 3.25 and so row 4. The cast to
    // float is needed, since integer division would cut it to 3 before ceil sees it.
    const int rows = static_cast<int>(
        std::ceil(PlayData::data()->getMacrosCount(counter::kMonthlySignInDay) / static_cast<float>(kColumns)));
    // Days 1 to 12 stay at the top, days 13 to 16 go halfway, and later days go to the end of the
    // grid.
    scroller_->jumpToPercentVertical(rows <= 3 ? 0 : (rows == 4 ? 50 : 100));
}
