/*
 * Shows the player's standing in the eternal trial and starts its runs and sweeps. updateTime
 * recomputes the labels from the save once a second and again after a sweep. A run closes the page
 * and goes through the lineup to startFight. A sweep goes from saodang, with a question in between
 * when it is not the day's first, to saodangConfirm, the step that pays.
 */
#include "challenge/YonhengshilianLayer.h"

#include "battle/FightLayer.h"
#include "challenge/YonghengRules.h"
#include "ui/TimeText.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WidgetLayer.h"
#include "troops/LineupStart.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"
#include "ui/TipLayer.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextBest = 109;
// The milestone tip in YonghengRules.cpp formats the same text, so both places must pass the wave
// number first and the reward text second.
constexpr int kTextNextReward = 376;
constexpr int kTextPrice = 377;
constexpr int kTextNothingToSweep = 381;
constexpr int kTextConfirmSweep = 387;
constexpr int kConfirmDepth = 999;
constexpr struct {
    const char* label;
    int text;
} kCaptions[] = {{"Label_35", 349}, {"Label_18", 382}, {"Label_1554", 351},
                 {"Label_22", 352}, {"Label_23", 353}, {"Label_24", 354}};

}  // namespace

YonhengshilianLayer* YonhengshilianLayer::create() {
    auto* page = new YonhengshilianLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool YonhengshilianLayer::init() {
    if (!BNoticeLayer::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    bindCloseButton("Button_1");
    bindTouch("Button_2");
    bindTouch("Button_3");
    for (const auto& caption : kCaptions) {
        setLabelText(layout_, caption.label, localLanguage(caption.text));
    }
    updateTime();
    schedule([this](float) { updateTime(); }, "countdown", 1.0f);
    return true;
}

// Computed from the save on each call, so it changes as soon as a sweep is counted or the best
// floor rises.
int YonhengshilianLayer::price() const {
    return yongheng::getSaodangGem(yongheng::bestFloor(),
                                   PlayData::data()->getMacrosCount(counter::kEternalSweepsToday));
}

void YonhengshilianLayer::updateTime() {
    PlayData* player = PlayData::data();
    const int now = NetTime::getIns()->getTime();
    // Just the countdown depends on the clock; the other labels are refreshed even while the time
    // is unknown.
    if (now > 0) {
        setLabelText(layout_, "Label_time",
                     getTimeString(player->getMacrosCount(counter::kNextDailyReset) - now, true));
    }
    const int best = yongheng::bestFloor();
    setLabelText(layout_, "Label_best", formatText(localLanguage(kTextBest), best));
    const std::string gems = formatText("%s*%d", DataConfigMgr::GetInstance()->getItemName(goods::kGems), price());
    setLabelText(layout_, "Label_price", formatText(localLanguage(kTextPrice), gems.c_str()));
    const int next = yongheng::getNextRewardWave(best);
    setLabelText(layout_, "Label_reward",
                 formatText(localLanguage(kTextNextReward), next, yongheng::waveRewardText(next).c_str()));
}

void YonhengshilianLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_2") {
        // Kept alive by the start action until the battle starts.
        retain();
        close();
        // The trial ground page passes itself here to be shown again later; this page is already
        // closed, so it passes null.
        startWithLineup(nullptr, TargetAction(this, &YonhengshilianLayer::startFight));
        release();
    } else if (sender->getName() == "Button_3") {
        saodang();
    }
}

void YonhengshilianLayer::startFight() {
    // Tested before anything is written, so an unknown time leaves the saved floor untouched.
    if (NetTime::getIns()->getTime() <= 0) {
        return;
    }
    // A run fights one floor above the best: 37 cleared means floor 38 is next.
    PlayData::data()->setMacros(counter::kEternalFloor, yongheng::bestFloor() + 1);
    FightLayer* fight = FightLayer::create();
    fight->enableYonghengshilian();
    FightLayer::pushFightScene(fight);
    fight->startFight();
}

void YonhengshilianLayer::saodang() {
    // A sweep covers floors 1 to the best one, so with a best of 0 there is nothing to collect.
    if (yongheng::bestFloor() < 1) {
        showStringCenter(localLanguage(kTextNothingToSweep));
        return;
    }
    const int gems = price();
    if (!itemCountCheck(goods::kGems, gems)) {
        return;
    }
    // The day's first sweep, at its flat price, goes ahead without a question; later ones ask
    // first and show the price.
    if (PlayData::data()->getMacrosCount(counter::kEternalSweepsToday) < 1) {
        saodangConfirm();
        return;
    }
    // Without a running scene there is nowhere to ask, so nothing is swept or paid.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        scene->addChild(TipLayer::create(formatText(localLanguage(kTextConfirmSweep), gems).c_str(),
                                         TargetAction(this, &YonhengshilianLayer::saodangConfirm)),
                        kConfirmDepth);
    }
}

void YonhengshilianLayer::saodangConfirm() {
    // Price and stock are worked out again because the question may have stood open for a while:
    // the daily counter or the gems held can have changed since saodang looked.
    const int gems = price();
    if (!itemCountCheck(goods::kGems, gems) || !yongheng::sweep(gems)) {
        return;
    }
    // The sweep just counted has changed the price, so the labels are redrawn without waiting for
    // the next tick.
    updateTime();
}
