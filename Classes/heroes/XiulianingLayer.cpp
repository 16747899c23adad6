/*
 * Shows a running training and sells a halving of the time left. init names the hero and starts a
 * one-second timer on updateTime, which redraws the countdown and closes the page when nothing is
 * left. The button opens a question in touchTarget, and its confirmation lands in buyTimeConfirm,
 * which pays through halveTraining and redraws.
 */
#include "heroes/XiulianingLayer.h"

#include "engine/ui/WidgetLayer.h"
#include "heroes/HeroNames.h"
#include "heroes/TrainingRules.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"
#include "ui/TimeText.h"
#include "ui/TipLayer.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr const char* kTraining = "%s在修炼中…";
constexpr const char* kHalveAsk = "花费188钻，修炼时间将减半，变为%s。";
constexpr const char* kBought = "钻石已经送达";

}  // namespace

XiulianingLayer* XiulianingLayer::create() {
    auto* page = new XiulianingLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool XiulianingLayer::init() {
    if (!BNoticeLayer::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    setPriority(kWidgetPriority + 1);
    bindCloseButton("Button_1");
    bindTouch("Button_2");
    const int seq = PlayData::data()->getMacrosCount(counter::kHeroInTraining);
    setLabelText(layout_, "Label_1", formatText(kTraining, getHeroName(seq).c_str()));
    // Called once by hand so that the time shows before the timer's first tick, a second later.
    updateTime();
    schedule([this](float) { updateTime(); }, "trainingTime", 1.0f);
    return true;
}

void XiulianingLayer::updateTime() {
    const int now = NetTime::getIns()->getTime();
    // Without a known time the label keeps its last text, and the next tick tries again.
    if (now < 1) {
        return;
    }
    const int left = trainingSecondsLeft(now);
    if (left <= 0) {
        close();
        return;
    }
    setLabelText(layout_, "Label_2", getTimeString(left, true));
}

void XiulianingLayer::buyTimeConfirm() {
    // The time is read anew, as the question may have stood open for a while. The halving works on
    // the time left now, which can be less than when the text was made.
    const int now = NetTime::getIns()->getTime();
    if (now < 1 || !itemCountCheck(goods::kGems, kHalvingGems) || !halveTraining(now)) {
        return;
    }
    showStringCenter(kBought);
    updateTime();
    refreshTitle(true);
}

void XiulianingLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() != "Button_2") {
        return;
    }
    const int now = NetTime::getIns()->getTime();
    if (now < 1) {
        return;
    }
    // 3601 seconds left are quoted as 1800; the fraction is cut.
    const std::string halved = getTimeString(static_cast<int>(trainingSecondsLeft(now) * 0.5), true);
    if (TipLayer* ask = TipLayer::create(formatText(kHalveAsk, halved.c_str()).c_str(),
                                         TargetAction(this, &XiulianingLayer::buyTimeConfirm))) {
        addChild(ask, kTipDepth);
    }
}
