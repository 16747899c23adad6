/*
 * Builds the gem page in init() and registers it in g_page, through which getIns() finds it. The
 * restore button opens a confirmation on the running scene whose action is recover(); the redeem
 * button adds its pop-up to the page itself. refreshSelf() only schedules work: the title and the
 * list are refreshed later by the scheduled callbacks, the list through refreshAgain(). Both
 * refresh paths use title_ and list_ without a null test, so they need a page whose init() has
 * finished.
 */
#include "events/GemLayer.h"

#include <string>

#include "data/LocalLanguage.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "events/DuihuanLayer.h"
#include "events/GemList.h"
#include "net/HostCalls.h"
#include "net/Purchase.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/TipLayer.h"
#include "ui/TitleLayer.h"
#include "ui/VisibleRect.h"

namespace {

constexpr int kTextTitle = 75;
constexpr int kTextRecover = 76;
constexpr float kListMargin = 160;
constexpr uint8_t kBackgroundOpacity = 180;
constexpr float kButtonsAboveBottom = 80;
constexpr float kRecoverX = 614;
constexpr float kRedeemX = 136;
constexpr float kTitleRefreshInterval = 0.2f;
constexpr unsigned kTitleRefreshRepeats = 10;
constexpr float kTitleRefreshDelay = 0.3f;
constexpr float kListRefreshDelay = 0.1f;

// Does not own the page: init() sets it and the destructor clears it, so it does not outlive the
// page it points to.
GemLayer* g_page = nullptr;

}  // namespace

GemLayer* GemLayer::create() {
    auto* page = new GemLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

GemLayer* GemLayer::getIns() {
    return g_page;
}

GemLayer::~GemLayer() {
    // A newer page may have taken over g_page by now; clearing it without this test would hide
    // that page from getIns().
    if (g_page == this) {
        g_page = nullptr;
    }
}

bool GemLayer::init() {
    if (!LayerBg::init()) {
        return false;
    }
    g_page = this;
    setTouchPriority(kCatchAllPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);

    title_ = TitleLayer::create();
    title_->hideButton();
    addChild(title_, kTitleDepth);

    // The list area leaves 160 free at both ends: with a visible range of 0 to 1334, bottom is 160
    // and height is 1174 - 160 = 1014.
    const float bottom = visibleBottom() + kListMargin;
    const float height = (visibleTop() - kListMargin) - bottom;
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("ui/kuangti/hongsedi.png");
    background->setPosition(375, 667);
    // Guards the division below against a picture without height; a picture 100 high would be
    // scaled by 10.14 to cover 1014.
    if (background->getContentSize().height > 0) {
        background->setScaleY(height / background->getContentSize().height);
    }
    background->setOpacity(kBackgroundOpacity);
    addChild(background);

    list_ = GemList::create();
    list_->initList({750, height + 30}, {0, bottom});
    addChild(list_);

    std::vector<engine::MenuItem*> items;
    auto* recoverItem = engine::MenuItemSprite::createWithFrames(
        "ui/anning/bnt-huifugoumai.png", "ui/anning/bnt-huifugoumai.png", [this](engine::Ref*) { showRecoverAlert(); });
    recoverItem->setPosition(kRecoverX, visibleBottom() + kButtonsAboveBottom);
    recoverItem->setName("recover");
    items.push_back(recoverItem);
    // The button exists only when the parameter is exactly "show". The decision has to fall here,
    // because the menu is created from the finished vector.
    if (PlayData::data()->getSystemParam("showDuihuanma") == "show") {
        auto* redeemItem = engine::MenuItemSprite::createWithFrames(
            "ui/anning/duihuanma.png", "ui/anning/duihuanma.png", [this](engine::Ref*) { duihuan(); });
        redeemItem->setPosition(kRedeemX, visibleBottom() + kButtonsAboveBottom);
        redeemItem->setName("redeem");
        items.push_back(redeemItem);
    }
    engine::Menu* menu = engine::Menu::createWithItems(items);
    menu->setPosition(0, 0);
    addChild(menu, kMenuDepth);

    setTitle(localLanguage(kTextTitle));

    const std::string version =
        getVersion() + formatText(" 游戏号:%d", PlayData::data()->getMacrosCount(counter::kAccountId));
    engine::Label* versionLabel = engine::Label::createWithSystemFont(version, "Helvetica", 28);
    // Anchored at the middle of its right edge, so a longer version or account id grows to the
    // left and still ends at x 730.
    versionLabel->setAnchorPoint({1, 0.5f});
    versionLabel->setPosition(730, visibleTop() - 105);
    versionLabel->setName("version");
    addChild(versionLabel, kVersionDepth);
    return true;
}

void GemLayer::refreshSelf() {
    // The repeat count leaves out the first run: 9 repeats make ten runs, at 0.3 s, 0.5 s and so
    // on up to 2.1 s.
    schedule([this](float) { title_->refresh(); }, "titleRefresh", kTitleRefreshInterval, kTitleRefreshRepeats - 1,
             kTitleRefreshDelay);
    scheduleOnce([this](float) { refreshAgain(); }, kListRefreshDelay, "refreshAgain");
}

void GemLayer::refreshAgain() {
    title_->refresh();
    list_->refreshWithOffset();
}

void GemLayer::showRecoverAlert() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return;
    }
    scene->addChild(TipLayer::create(localLanguage(kTextRecover), TargetAction(this, &GemLayer::recover)),
                    kRecoverAlertDepth);
}

void GemLayer::recover() {
    buy(kRecoverProduct);
}

void GemLayer::duihuan() {
    if (DuihuanLayer* redeem = DuihuanLayer::create()) {
        addChild(redeem, kRedeemDepth);
    }
}

void GemLayer::removeSelf() {
    engine::Director::getInstance()->popScene();
}
