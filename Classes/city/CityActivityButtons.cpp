// The city's column of activity buttons: settings, announcements, first purchase, daily sign-in,
// red envelope, the VIP panel and the free-gem offer.
#include <cstdlib>
#include <functional>
#include <string>

#include "city/MainCityLayer.h"
#include "city/Setting.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "events/GonggaoLayer.h"
#include "events/Shouchong.h"
#include "events/VipSimple.h"
#include "net/HostCalls.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/LaterScreens.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kLowDepth = 1;
constexpr int kHighDepth = 10;
constexpr int kActivityPriority = -1;
// An announcement shorter than this is no announcement.
constexpr size_t kMinGonggaoBytes = 21;
constexpr float kColumnX = 42;
constexpr float kRowStep = 80;
constexpr float kSignInBelowTop = 220;
constexpr float kHongbaoLowBelowTop = 310;
constexpr float kHongbaoScale = 0.68f;
constexpr float kLightDegreesPerSecond = 200;

constexpr int kFreeGemButton = 18;
constexpr float kVipPanelX = 540;
constexpr float kVipPanelBelowTop = 180;

}  // namespace

// The top row is measured from this point: the announcement and first-purchase buttons add
// multiples of kRowStep to its x.
engine::Vec2 MainCityLayer::settingPosition() const {
    return {visibleLeft() + kColumnX, visibleTop() - 130};
}

// The menu sits at the origin and the item carries the position, so `position` is in the layer's
// own coordinates. The tag goes on the menu, which lets the refresh methods remove a button whole
// with removeChildByTag.
engine::Menu* MainCityLayer::addActivityButton(int tag, int depth, engine::Node* normal, const engine::Vec2& position,
                                               void (MainCityLayer::*handler)()) {
    auto* item = engine::MenuItemSprite::create(normal, nullptr, [this, handler](engine::Ref*) { (this->*handler)(); });
    item->setPosition(position);
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    menu->setTouchPriority(kActivityPriority);
    addChild(menu, depth, tag);
    return menu;
}

void MainCityLayer::onTouchSetting() {
    if (Setting* setting = Setting::create()) {
        addChild(setting, kPanelDepth, kSettingTag);
    }
}

void MainCityLayer::showSoundMenu(bool on) {
    // Without a settings menu the call does nothing. Visibility and touch are switched together so
    // that a hidden menu does not react.
    if (settingMenu_ != nullptr) {
        settingMenu_->setVisible(on);
        settingMenu_->setEnabled(on);
    }
}

void MainCityLayer::refreshActivity() {
    // The old button goes first, so repeated calls never stack buttons and a text that became too
    // short leaves none behind.
    removeChildByTag(kGonggaoTag);
    // The length is counted in bytes: seven Chinese characters, at three bytes each in UTF-8, just
    // reach the minimum of 21.
    if (PlayData::data()->gonggaoText.size() < kMinGonggaoBytes) {
        return;
    }
    addActivityButton(kGonggaoTag, kLowDepth, engine::Sprite::create("tex/btn-huodong.png"),
                      settingPosition() + engine::Vec2(kRowStep, 0), &MainCityLayer::onTouchDanianshou);
}

void MainCityLayer::onTouchDanianshou() {
    GonggaoLayer::show();
}

void MainCityLayer::refreshShouchong() {
    removeChildByTag(kShouchongTag);
    removeChildByTag(kShouchongLightTag);
    // The removed menu may already be destroyed, so the pointer is cleared before the early return
    // below.
    shouchongMenu_ = nullptr;
    if (PlayData::data()->getMacrosCount(counter::kFirstPurchaseClaimed) > 0) {
        return;
    }
    // The place depends on whether the announcement button exists now: 160 to the right of the
    // settings position with it, 80 without. Run refreshActivity before this method, or the two
    // can overlap or leave a gap.
    const float offset = getChildByTag(kGonggaoTag) != nullptr ? 2 * kRowStep : kRowStep;
    const engine::Vec2 position = settingPosition() + engine::Vec2(offset, 0);

    engine::Sprite* light = engine::Sprite::createWithSpriteFrameName("ui/kuangti/rotatelight.png");
    light->setPosition(position);
    // One turn step lasts a second and covers 200 degrees; repeating it forever gives a steady
    // spin.
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, kLightDegreesPerSecond)));
    addChild(light, kHighDepth, kShouchongLightTag);  // added first: drawn behind the button

    shouchongMenu_ = addActivityButton(kShouchongTag, kHighDepth,
                                       engine::Sprite::createWithSpriteFrameName("ui/anning/bnt-shouchong.png"),
                                       position, &MainCityLayer::onTouchShouchong);
}

void MainCityLayer::onTouchShouchong() {
    // The popup is attached to the layer's parent, not to the layer, and the tag lookup there
    // keeps a second touch from opening another one.
    engine::Node* scene = getParent();
    if (scene == nullptr || scene->getChildByTag(Shouchong::kTag) != nullptr) {
        return;
    }
    if (Shouchong* popup = Shouchong::create()) {
        scene->addChild(popup, Shouchong::kDepth, Shouchong::kTag);
    }
}

void MainCityLayer::refreshQiandao() {
    removeChildByTag(kQiandaoTag);
    const int now = NetTime::getIns()->getTime();
    // No button appears while the clock is unknown (below 1). The saved time must have passed, not
    // just been reached: with 1000 saved, the button is absent at 1000 and present at 1001.
    if (now < 1 || PlayData::data()->getMacrosCount(counter::kNextSignIn) >= now) {
        return;
    }
    addActivityButton(kQiandaoTag, kLowDepth, engine::Sprite::create("tex/btn-qiandao.png"),
                      {visibleLeft() + kColumnX, visibleTop() - kSignInBelowTop}, &MainCityLayer::onTouchQiandao);
}

void MainCityLayer::onTouchQiandao() {
    const int now = NetTime::getIns()->getTime();
    if (now >= 1 && PlayData::data()->getMacrosCount(counter::kNextSignIn) < now) {
        logScreenNotBuilt("DayRewardLayer");
    }
    // The order matters: refreshHongbao looks for the sign-in button to choose its row, so that
    // button has to be up to date first.
    refreshQiandao();
    refreshHongbao();
}

namespace {

std::function<bool()>& hongbaoTest() {
    // One test is shared by all city layers. As a local static it is constructed on first use, so
    // it can be set before any layer exists.
    static std::function<bool()> test;
    return test;
}

}  // namespace

void MainCityLayer::setHongbaoTest(std::function<bool()> test) {
    hongbaoTest() = std::move(test);
}

void MainCityLayer::refreshHongbao() {
    removeChildByTag(kHongbaoTag);
    hongbaoMenu_ = nullptr;
    // An unset test means no envelope; it is checked first because calling an empty std::function
    // throws.
    if (!hongbaoTest() || !hongbaoTest()()) {
        return;
    }
    // The envelope takes the sign-in button's place, 220 below the top, when that button is
    // absent, and moves down to 310 when it is there.
    const float below = getChildByTag(kQiandaoTag) != nullptr ? kHongbaoLowBelowTop : kSignInBelowTop;
    engine::Sprite* envelope = engine::Sprite::create("data/icon/347.png");
    envelope->setScale(kHongbaoScale);
    hongbaoMenu_ = addActivityButton(kHongbaoTag, kLowDepth, envelope, {visibleLeft() + kColumnX, visibleTop() - below},
                                     &MainCityLayer::onTouchHongbao);
}

void MainCityLayer::onTouchHongbao() {
    logScreenNotBuilt("HongbaoLayer");
}

void MainCityLayer::refreshVIP() {
    if (PlayData::data()->getMacrosCount(counter::kVipLevel) < 1) {
        return;
    }
    // An existing panel is updated in place, so repeated calls do not add a second one.
    if (auto* panel = dynamic_cast<VipSimple*>(getChildByTag(kVipTag))) {
        panel->refresh();
        return;
    }
    if (VipSimple* panel = VipSimple::create()) {
        panel->setPosition(kVipPanelX, visibleTop() - kVipPanelBelowTop);
        addChild(panel, kLowDepth, kVipTag);
    }
}

void MainCityLayer::checkCanMianfeiNazuan() {
    PlayData* player = PlayData::data();
    // The offer is open while no share gift has been counted today. After that it depends on an
    // advert being available and enough time having passed since the last one.
    bool on = player->getMacrosCount(counter::kShareGiftsToday) == 0;
    if (!on && canShowUnityAd()) {
        // atoi gives 0 for an empty or non-numeric parameter, which means no waiting time between
        // adverts.
        const int interval = std::atoi(player->getSystemParam("adInterval").c_str());
        const int now = NetTime::getIns()->getTime();
        // With an interval of 300 and the last advert at 1000, the button returns at 1300. An
        // unknown clock keeps it hidden.
        on = now >= 1 && now - player->getMacrosCount(counter::kLastAdvert) >= interval;
    }
    showWidget(getButton(kFreeGemButton), on);
}
