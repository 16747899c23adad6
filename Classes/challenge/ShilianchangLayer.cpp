/*
 * Runs the trial ground page and the battles started from it. A touch on a difficulty button
 * stores the difficulty and goes through the lineup to startFight, which spends the try before it
 * builds the battle; the result comes back through fightWin or fightFail. The stored difficulty
 * has to stay unchanged until then, because the enemies and the reward are both derived from it. A
 * one-second schedule refreshes the countdown and the tries.
 */
#include "challenge/ShilianchangLayer.h"

#include <string>

#include "net/HostCalls.h"
#include "battle/FightLayer.h"
#include "challenge/ShilianRules.h"
#include "ui/TimeText.h"
#include "data/LocalLanguage.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetLayer.h"
#include "troops/LineupStart.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/GameSound.h"
#include "ui/Notices.h"
#include "ui/TipLayer.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextTitle = 77;
constexpr int kTextTries = 78;
constexpr int kTextNoTries = 79;
constexpr int kTextCountdown = 82;
constexpr int kFirstCaption = 326;
constexpr int kCaptions = 6;
constexpr float kPanelTopMargin = 160;
constexpr float kScrollMargin = 402;
constexpr float kTabletRaise = 20;
constexpr int kConfirmDepth = 999;
// Read with indexes 0 to kDifficulties - 1 but sized by its own list, so it must grow together
// with the number of difficulties.
constexpr const char* kRewardIcons[] = {"data/icon/110.png", "data/icon/111.png", "data/icon/2.png"};
constexpr const char* kTreasureIcon = "data/icon/112.png";

}  // namespace

// Gives null when init fails. Otherwise the page is autoreleased, so a caller that wants to keep
// it must give it a parent or retain it.
ShilianchangLayer* ShilianchangLayer::create() {
    auto* page = new ShilianchangLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool ShilianchangLayer::init() {
    if (!BLayer::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    placeLayout();
    // Widget names count from 1 while difficulties count from 0, hence the n - 1 below.
    for (int n = 1; n <= shilian::kDifficulties; ++n) {
        bindTouch(formatText("Button_%d", n).c_str());
        setImagePicture(layout_, formatText("ImageView_%d", n).c_str(),
                        formatText("data/dabeijing/tiaozhan_%d.png", n));
        setImagePicture(layout_, formatText("ImageView_%d_1", n).c_str(), "data/icon/1.png");
        setImagePicture(layout_, formatText("ImageView_%d_2", n).c_str(), kRewardIcons[n - 1]);
    }
    setImagePicture(layout_, "ImageView_3_3", kTreasureIcon);
    // Label_2 to Label_7 take the consecutive texts 326 to 331.
    for (int k = 0; k < kCaptions; ++k) {
        setLabelText(layout_, formatText("Label_%d", k + 2).c_str(), localLanguage(kFirstCaption + k));
    }
    setTitle(localLanguage(kTextTitle));
    refreshTries();
    updateTime();
    schedule([this](float) { updateTime(); }, "countdown", 1.0f);
    return true;
}

void ShilianchangLayer::placeLayout() {
    if (engine::ui::Widget* panel = layout_->getWidgetByName("Panel_1")) {
        panel->setPositionY(visibleTop() - kPanelTopMargin - panel->getContentSize().height);
    }
    if (auto* scroll = findWidget<engine::ui::ScrollView>(layout_, "ScrollView_1")) {
        const float limit = visibleTop() - visibleBottom() - kScrollMargin;
        const engine::Size size = scroll->getContentSize();
        // A list too tall for the screen is cut to the limit and raised by the amount cut, which
        // keeps the top edge of a bottom-anchored view in place: 700 high with a limit of 600
        // moves up by 100.
        if (size.height > limit) {
            scroll->setPositionY(scroll->getPositionY() + size.height - limit);
            scroll->setContentSize({size.width, limit});
            scroll->jumpToTop();
        }
    }
    if (isIpad()) {
        layout_->setPositionY(layout_->getPositionY() + kTabletRaise);
    }
}

void ShilianchangLayer::updateTime() {
    const int now = NetTime::getIns()->getTime();
    // Without a known time there is no countdown to compute, so the tick leaves the title and the
    // tries as they are.
    if (now > 0) {
        refreshTime(PlayData::data()->getMacrosCount(counter::kNextDailyReset) - now);
    }
}

void ShilianchangLayer::refreshTime(int seconds) {
    setTitle(localLanguage(kTextTitle),
             formatText(localLanguage(kTextCountdown), getTimeString(seconds, true).c_str()).c_str());
    refreshTries();
}

void ShilianchangLayer::refreshTries() {
    setLabelText(layout_, "Label_1",
                 formatText(localLanguage(kTextTries), PlayData::data()->getMacrosCount(counter::kTrialAttempts)));
}

void ShilianchangLayer::touchTarget(engine::ui::Widget* sender) {
    // Stays -1 for a widget that is not a difficulty button, and such a touch is ignored.
    int difficulty = -1;
    for (int n = 1; n <= shilian::kDifficulties; ++n) {
        if (sender->getName() == formatText("Button_%d", n)) {
            difficulty = n - 1;
        }
    }
    if (difficulty < 0) {
        return;
    }
    // With no tries left the touch only offers a refill. The difficulty is not stored, so after
    // buying the player has to press a button again.
    if (PlayData::data()->getMacrosCount(counter::kTrialAttempts) < 1) {
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
            scene->addChild(
                TipLayer::create(localLanguage(kTextNoTries), TargetAction(this, &ShilianchangLayer::buyShilianCount)),
                kConfirmDepth);
        }
        return;
    }
    // startFight takes no argument, so the choice must be stored before the lineup step that leads
    // to it.
    difficulty_ = difficulty;
    startWithLineup(this, TargetAction(this, &ShilianchangLayer::startFight));
}

void ShilianchangLayer::buyShilianCount() {
    if (shilian::refillTries()) {
        refreshTitle(false);
        refreshTries();
    }
}

// Leads to the same startFight, so the battle uses whatever difficulty_ holds: 0 if no button has
// started one yet.
void ShilianchangLayer::chooseHeroAndSolider() {
    openLineupSelection(this, TargetAction(this, &ShilianchangLayer::startFight));
}

void ShilianchangLayer::startFight() {
    // The time is tested first, so that an unknown time ends here without costing a try.
    if (NetTime::getIns()->getTime() <= 0 || !shilian::spendTry(difficulty_)) {
        // No battle: the page hidden for the lineup pages must not stay hidden over the city.
        showSelf();
        return;
    }
    FightLayer* fight = FightLayer::create();
    fight->setFightLevel(1, false);
    fight->setWinCallback(TargetAction(this, &ShilianchangLayer::fightWin));
    fight->setFailCallback(TargetAction(this, &ShilianchangLayer::fightFail));
    fight->setEnemyInfo(shilian::rollEnemies(difficulty_), 0);
    FightLayer::pushFightScene(fight);
    fight->startFight();
    // Updates the label for the try just spent, so the page is right when the player returns to
    // it.
    refreshTries();
}

void ShilianchangLayer::fightWin() {
    showSelf();
    playMainSceneMusic();
    // One roll serves both the payment and the message. An empty text means the save refused the
    // reward, and then nothing is announced.
    const std::string text = shilian::payWin(difficulty_, shilian::rollWin(difficulty_));
    refreshTries();
    if (!text.empty()) {
        showStringCenter(text.c_str(), getRootNode());
    }
}

// The try stays spent; what is cleared is the map number that spendTry recorded.
void ShilianchangLayer::fightFail() {
    showSelf();
    playMainSceneMusic();
    shilian::forgetRewardLevel();
}
