/*
 * Builds the resource-point screen from an assistant page, a redraw panel and a list, and keeps
 * its countdowns running with a one-second timer. A button of the redraw panel opens a
 * confirmation whose callback reaches redraw, which pays through redrawZiyuandian and then
 * refreshes the labels and the list. The file-level pointer open lets rows and battle callbacks
 * find the current screen: init sets it, and the destructor clears it.
 */
#include "resources/ZiyuanLayer.h"

#include <algorithm>

#include "save/GameSwitches.h"
#include "ui/TimeText.h"
#include "data/LocalLanguage.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/ZhushouHeroLayer.h"
#include "net/NetTime.h"
#include "resources/Kuangchang.h"
#include "resources/ZiyuanList.h"
#include "resources/ZiyuanRedraw.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/GameSound.h"
#include "ui/LayoutLoader.h"
#include "ui/Notices.h"
#include "ui/TipLayer.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextReset = 14;
constexpr int kTextNextPayout = 23;
constexpr int kTextAskGold = 24;
constexpr int kTextAskGems = 25;
constexpr const char* kRemainingFormat = "今日剩余次数：%d/20";

constexpr float kListWidth = 750;
constexpr float kListMargin = 160;
constexpr float kAssistantHeight = 350;
constexpr float kRedrawHeight = 110;
constexpr int kListDepth = 10;
constexpr int kRedrawDepth = 11;

// A plain pointer that does not keep the screen alive; it is null whenever no screen has finished
// init.
ZiyuanLayer* open = nullptr;

}  // namespace

ZiyuanLayer* ZiyuanLayer::create() {
    auto* screen = new ZiyuanLayer();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

ZiyuanLayer* ZiyuanLayer::getOpen() {
    return open;
}

ZiyuanLayer::~ZiyuanLayer() {
    // If a newer screen has registered itself in the meantime, destroying the older one must leave
    // that entry alone.
    if (open == this) {
        open = nullptr;
    }
}

bool ZiyuanLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    page_ = ZhushouHeroLayer::create();
    page_->setHeroType(kAssistantKind, false);
    page_->setPageRefresh([this] { refreshZiyuan(true); });
    addChild(page_, 0, kAssistantTag);

    const float bottom = visibleBottom() + kListMargin;
    // The list gets what remains after both margins, the assistant and the redraw panel: a visible
    // height of 1136 leaves 1136 - 320 - 350 - 110 = 356. The redraw panel is then placed at the
    // list's upper edge.
    const float height = (visibleTop() - kListMargin) - bottom - kAssistantHeight - kRedrawHeight;
    redraw_ = loadLayout(kRedrawLayoutFile);
    redraw_->setTouchPriority(LayerBg::kPagePriority);
    redraw_->setPosition(0, bottom + height);
    addChild(redraw_, kRedrawDepth);
    bindWidgetTouch(redraw_, "Button_1", [this](engine::ui::Widget*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::Ended) touch(1);
    });
    bindWidgetTouch(redraw_, "Button_2", [this](engine::ui::Widget*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::Ended) touch(2);
    });

    list_ = ZiyuanList::create();
    list_->initList({kListWidth, height}, {0, bottom});
    addChild(list_, kListDepth);

    // The labels are set only once redraw_ exists, and false leaves the list just created without
    // another reload.
    refreshZiyuan(false);
    open = this;
    updateTime();
    schedule([this](float) { updateTime(); }, "updateTime", 1.0f);
    return true;
}

void ZiyuanLayer::touch(int button) {
    playGameSound();
    const bool gems = button == 2;
    TipLayer* ask = TipLayer::create(localLanguage(gems ? kTextAskGems : kTextAskGold),
                                     {this, gems ? &ZiyuanLayer::gemRefresh : &ZiyuanLayer::goldRefresh});
    // The question is added to the running scene, not to this layer, at depth 999. Nothing is paid
    // until its callback runs.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        scene->addChild(ask, kConfirmDepth);
    }
}

void ZiyuanLayer::goldRefresh() {
    redraw(false);
}

void ZiyuanLayer::gemRefresh() {
    redraw(true);
}

void ZiyuanLayer::redraw(bool gems) {
    // On a refusal nothing was spent or replaced, so labels, list and sound are left alone.
    if (!redrawZiyuandian(gems ? RedrawPayment::kGems : RedrawPayment::kGold)) {
        return;
    }
    refreshTitle(false);
    refreshZiyuan(true);
    playSoundEffect(gems ? "ms/zuanshishuaxin.mp3" : "ms/shuaxinyingxiong.mp3");
}

void ZiyuanLayer::refreshZiyuan(bool list) {
    setLabelText(redraw_, "Label_3", formatText("%d", redrawPrice(RedrawPayment::kGold)));
    setLabelText(redraw_, "Label_4", formatText("%d", redrawPrice(RedrawPayment::kGems)));
    // The remaining counts and their two pictures appear only in review mode, the one mode in
    // which redrawZiyuandian enforces the daily limit.
    const bool review = isBanhaoReviewing();
    engine::ui::Widget* goldLeft =
        setLabelText(redraw_, "Label_5", formatText(kRemainingFormat, redrawsLeft(RedrawPayment::kGold)));
    engine::ui::Widget* gemsLeft =
        setLabelText(redraw_, "Label_6", formatText(kRemainingFormat, redrawsLeft(RedrawPayment::kGems)));
    for (engine::ui::Widget* widget :
         {goldLeft, gemsLeft, redraw_->getWidgetByName("ImageView_16_0"), redraw_->getWidgetByName("ImageView_17")}) {
        if (widget != nullptr) widget->setVisible(review);
    }
    if (list) {
        // Only this step touches the list, so callers that pass false can run before its rows need
        // redrawing.
        list_->refreshWithOffset();
    }
}

void ZiyuanLayer::updateTime() {
    const int now = NetTime::getIns()->getTime();
    // Without a known time both titles keep their last text.
    if (now < 1) {
        return;
    }
    const int reset = PlayData::data()->getMacrosCount(counter::kNextDailyReset);
    page_->setTitle(nullptr, nullptr,
                    formatText(localLanguage(kTextReset), getTimeString(reset - now, true).c_str()).c_str());
    const int last = getLastAutoGatherTimeKuangchang();
    // No countdown is drawn until a payout time exists. With a last payout at 100 and the time at
    // 112, 30 - 12 = 18 seconds remain.
    if (last > 0) {
        refreshTime(kPayoutPeriod - (now - last));
    }
}

void ZiyuanLayer::refreshTime(int seconds) {
    // A late payout would give a negative rest and a payout time ahead of the clock more than 30,
    // so the value is held within 0 to 30. A rest of 18 is shown as 0 minutes and 18 seconds.
    const int left = std::clamp(seconds, 0, kPayoutPeriod);
    page_->setTitle(nullptr, formatText(localLanguage(kTextNextPayout), left / 60, left % 60).c_str());
}

void ZiyuanLayer::showAgain() {
    // The screen may have been closed in the meantime; then there is nothing to show.
    if (open == nullptr) {
        return;
    }
    open->setVisible(true);
    open->page_->refreshHero();
}
