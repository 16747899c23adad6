/*
 * Runs the wishing pool page: the player picks a reward kind, sees a cost and pays it.
 * refreshCount() draws the cost at random and stores it in cost_, and wish() pays exactly that
 * stored cost, so what is shown is what is taken. After a successful wish the reward's details
 * open and a new cost is drawn for the raised count. A one-second timer updates the countdown
 * separately.
 */
#include "trade/XuyuanLayer.h"

#include "ui/TimeText.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/BHeroInfoLayer.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "trade/ItemInfo.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextTitle = 367;
constexpr int kTextCountdown = 14;
constexpr int kTextWishes = 369;
constexpr int kTextCost = 290;
constexpr float kLayoutAboveBottom = 140;
constexpr float kLightDegrees = 10;
constexpr float kLightSeconds = 2;
constexpr const char* kKindPictures[] = {"ImageView_4", "ImageView_5", "ImageView_6"};

}  // namespace

XuyuanLayer* XuyuanLayer::create() {
    auto* page = new XuyuanLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool XuyuanLayer::init() {
    if (!BLayer::init()) {
        return false;
    }
    initWithUI(kLayoutFile);
    layout_->setPosition(0, visibleBottom() + kLayoutAboveBottom);
    setTitle(localLanguage(kTextTitle));
    setImagePicture(layout_, "ImageView_1", "data/dabeijing/xuyuanchi.jpg");
    if (engine::ui::Widget* light = layout_->getWidgetByName("ImageView_2")) {
        // Ten degrees every two seconds, repeated without end, makes a full turn in 72 seconds.
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightSeconds, kLightDegrees)));
    }
    for (const auto& [name, text] : {std::pair{"Label_1", 364}, {"Label_2", 365}, {"Label_3", 366}, {"Label_5", 362}}) {
        setLabelText(layout_, name, localLanguage(text));
    }
    for (const char* name : kKindPictures) {
        if (engine::ui::Widget* picture = bindTouch(name)) {
            picture->setTouchEnabled(true);
        }
    }
    bindTouch("Button_1");
    // Hero is selected at the start. The layout must be loaded by now, since the frame is moved
    // onto a picture found in it.
    resetTar(0);
    refreshCount();
    refreshTime();
    schedule([this](float) { refreshTime(); }, "countdown", 1.0f);
    return true;
}

void XuyuanLayer::refreshCount() {
    const int wishes = PlayData::data()->getMacrosCount(counter::kWishesToday);
    setLabelText(layout_, "Label_4", formatText(localLanguage(kTextWishes), wishes));
    // Each call draws a new split, so calling this again can change the goods asked for even if
    // the number of wishes is the same.
    cost_ = computeWishCost(wishes);
    std::string text = localLanguage(kTextCost);
    for (int i = 0; i < 3; ++i) {
        // Only goods that are really taken are listed; zero and negative amounts are left out of
        // the text.
        if (cost_.amounts[i] > 0) {
            text += formatText("%s*%d ", DataConfigMgr::GetInstance()->getItemName(cost_.ids[i]), cost_.amounts[i]);
        }
    }
    setLabelText(layout_, "Label_6", text);
}

// wishing_ blocks a second wish that starts while this one is still running, and is cleared on
// success and failure alike. A refused wish keeps cost_, so the player can gather the missing
// goods and pay the same cost.
void XuyuanLayer::wish() {
    if (wishing_) {
        return;
    }
    wishing_ = true;
    const WishResult result = makeWish(cost_, static_cast<WishReward>(kind_));
    if (result.done) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        // A hero wish sets heroSeq and an equipment wish equipSeq. Gems leave both at 0, so no
        // details open and only the message from makeWish() appears.
        if (result.heroSeq != 0) {
            showHeroInfo(result.heroSeq, kRewardDepth);
        } else if (result.equipSeq != 0 && scene != nullptr) {
            if (ItemInfo* details = ItemInfo::create()) {
                details->initItem(true, result.equipSeq);
                scene->addChild(details, kRewardDepth);
            }
        }
        refreshCount();
    }
    wishing_ = false;
}

void XuyuanLayer::resetTar(signed char kind) {
    if (kind < 0 || kind > 2) {
        return;
    }
    // The kind is stored before the widgets are looked up, so the choice holds even if the frame
    // or picture is missing from the layout.
    kind_ = kind;
    engine::ui::Widget* frame = layout_->getWidgetByName("ImageView_3");
    engine::ui::Widget* picture = layout_->getWidgetByName(kKindPictures[kind]);
    if (frame != nullptr && picture != nullptr) {
        frame->setPosition(picture->getPosition());
    }
}

void XuyuanLayer::refreshTime() {
    const int now = NetTime::getIns()->getTime();
    // Without a network time the last title is kept. Otherwise a reset at 100000 and a time of
    // 96400 leave 3600 seconds.
    if (now < 1) {
        return;
    }
    const int left = PlayData::data()->getMacrosCount(counter::kNextDailyReset) - now;
    setTitle(nullptr, formatText(localLanguage(kTextCountdown), getTimeString(left, true).c_str()).c_str());
}

void XuyuanLayer::touchTarget(engine::ui::Widget* sender) {
    const std::string& name = sender->getName();
    if (name == "Button_1") {
        wish();
        return;
    }
    for (signed char kind = 0; kind < 3; ++kind) {
        // The index of the matching picture is the reward kind, so the order of kKindPictures must
        // follow WishReward.
        if (name == kKindPictures[kind]) {
            resetTar(kind);
        }
    }
}
