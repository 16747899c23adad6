/*
 * Builds the market panel from three children, the assistant page, the redraw panel and the list
 * of lots, and keeps their texts current. A tap on a redraw button goes through touch() to
 * refreshMarket(), and only a successful redraw reaches refresh(), which rewrites the prices and
 * rebuilds the list. The page's own refresh callback ends in the same refresh(). A one-second
 * timer keeps the countdown in the subtitle moving, and offerCurrency() works apart from all this,
 * on the running scene.
 */
#include "trade/ShichangLayer.h"

#include "save/GameSwitches.h"
#include "ui/TimeText.h"
#include "data/LocalLanguage.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/ZhushouHeroLayer.h"
#include "net/NetTime.h"
#include "net/Purchase.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "trade/MarketRules.h"
#include "trade/ShichangList.h"
#include "ui/GameSound.h"
#include "ui/LayoutLoader.h"
#include "ui/Notices.h"
#include "ui/LayerBg.h"
#include "ui/TipLayer.h"
#include "ui/ShellHooks.h"
#include "ui/UiTags.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kMarketKind = 4;
constexpr int kTextCountdown = 2;
constexpr int kTextGoldBundle = 453;
constexpr int kTextGemProduct = 454;
constexpr int kGoldBundleProduct = 6;
constexpr int kGemProduct = 5;
constexpr int kOfferDepth = 999;
constexpr float kPanelAboveBottom = 135;
constexpr float kListMargin = 160;
constexpr float kListAboveBottom = 260;
constexpr float kListShorter = 450;
// The 20 is fixed text; formatting fills in only the remaining count.
constexpr const char* kReviewCountFormat = "今日剩余次数：%d/20";

}  // namespace

ShichangLayer* ShichangLayer::create() {
    auto* panel = new ShichangLayer();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

// The cast gives nullptr both when no panel is open under the tag and when the panel there is of
// another class, so callers must test the result.
ShichangLayer* ShichangLayer::getOpen() {
    return dynamic_cast<ShichangLayer*>(shell::openCityPanel(kMarketPanelTag));
}

bool ShichangLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    page_ = ZhushouHeroLayer::create();
    page_->setHeroType(kMarketKind, false);
    // refresh() uses panel_ and list_, which are created further down, so this callback must not
    // run before init() has finished.
    page_->setPageRefresh([this] { refresh(); });
    addChild(page_, kAssistantDepth, kAssistantTag);

    panel_ = loadLayout(kRefreshLayout);
    panel_->setPosition(0, visibleBottom() + kPanelAboveBottom);
    panel_->setTouchPriority(LayerBg::kPagePriority);
    addChild(panel_, kRefreshDepth);
    for (const char* name : {"Button_1", "Button_2"}) {
        bindWidgetTouch(panel_, name, [this](engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) {
            touch(sender, type);
        });
    }
    // These four widgets show the remaining redraw counts and are hidden outside review mode.
    // Their texts are still written by showRefreshPrices().
    const bool review = isBanhaoReviewing();
    for (const char* name : {"Label_5", "Label_6", "ImageView_16_0", "ImageView_17"}) {
        if (engine::ui::Widget* widget = panel_->getWidgetByName(name)) {
            widget->setVisible(review);
        }
    }
    showRefreshPrices();

    const float bottom = visibleBottom() + kListMargin;
    // With a visible range of 0 to 1280, bottom is 160 and the height is 1120 - 160 - 450 = 510.
    const float height = (visibleTop() - kListMargin) - bottom - kListShorter;
    list_ = ShichangList::create();
    list_->initList({750, height}, {0, visibleBottom() + kListAboveBottom});
    addChild(list_, kRefreshDepth + 1);

    // The timer first fires after a second, so this direct call fills the subtitle at once.
    updateTime();
    schedule([this](float) { updateTime(); }, "countdown", 1.0f);
    return true;
}

void ShichangLayer::showRefreshPrices() {
    // The redraw panel is shared with the resource points: prices in Label_3 and Label_4, the
    // review mode's remaining counts in Label_5 and Label_6.
    setLabelText(panel_, "Label_3", std::to_string(marketRefreshPrice(MarketPayment::kGold)));
    setLabelText(panel_, "Label_4", std::to_string(marketRefreshPrice(MarketPayment::kGems)));
    setLabelText(panel_, "Label_5", formatText(kReviewCountFormat, marketRefreshesLeft(MarketPayment::kGold)));
    setLabelText(panel_, "Label_6", formatText(kReviewCountFormat, marketRefreshesLeft(MarketPayment::kGems)));
}

void ShichangLayer::touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::Ended) {
        return;
    }
    // Any sender other than Button_1 counts as the gem button.
    const bool gold = sender->getName() == "Button_1";
    if (!refreshMarket(gold ? MarketPayment::kGold : MarketPayment::kGems)) {
        return;
    }
    refreshTitle(false);
    refresh();
    playSoundEffect(gold ? "ms/shuaxinyingxiong.mp3" : "ms/zuanshishuaxin.mp3");
}

void ShichangLayer::refreshShop(bool basic) {
    // Nothing is charged here, unlike in touch(), where refreshMarket() decides whether the redraw
    // goes ahead.
    PlayData::data()->refreshShichang(basic);
    refresh();
}

void ShichangLayer::refresh() {
    showRefreshPrices();
    list_->refreshWithOffset();
}

void ShichangLayer::updateTime() {
    const int now = NetTime::getIns()->getTime();
    // Below 1 there is no usable network time yet; the old subtitle stays until a later tick.
    if (now < 1) {
        return;
    }
    const int left = PlayData::data()->getMacrosCount(counter::kNextDailyReset) - now;
    page_->setTitle(nullptr, formatText(localLanguage(kTextCountdown), getTimeString(left, true).c_str()).c_str());
}

void ShichangLayer::offerCurrency(bool gold) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return;
    }
    if (ShichangLayer* market = getOpen()) {
        market->page_->removeSelf();
    }
    const int product = gold ? kGoldBundleProduct : kGemProduct;
    // The dialog's action runs after this function has returned, so the product number is captured
    // by value. Gold pairs text 453 with product 6, gems text 454 with product 5.
    TipLayer* offer = TipLayer::create(localLanguage(gold ? kTextGoldBundle : kTextGemProduct),
                                       TargetAction(scene, [product](engine::Ref*) { buy(product); }));
    scene->addChild(offer, kOfferDepth);
}
