/*
 * Runs the dragon's lair page and the way through its fight. Button_2 leads through the lineup
 * pages to startFightBoss, and the battle reports back through fightBossWin or fightBossFail.
 * Health, kills and payment are left to the boss functions, and the page only shows their state.
 * Starting a fight and paying a win both need a positive network time, which is checked anew at
 * each step because it may change in between.
 */
#include "challenge/BossLayer.h"

#include "battle/FightLayer.h"
#include "challenge/BossRules.h"
#include "net/NextDay.h"
#include "ui/TimeText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetLayer.h"
#include "troops/LineupStart.h"
#include "net/NetTime.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/GameSound.h"
#include "ui/PageHooks.h"
#include "ui/ItemItem.h"
#include "ui/Notices.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr const char* kHealthText = "巨龙血量：%d%%";
constexpr const char* kWonText = "挑战成功。图腾碎片+1";
constexpr const char* kTotemText = "合成了特殊会员：龙之图腾！";
constexpr const char* kPicture = "ImageView_1111111";
constexpr engine::Size kOpenSize{720, 560};
constexpr engine::Size kClosedSize{720, 454};
constexpr engine::Vec2 kTotemOffset{51, 51};

}  // namespace

BossLayer* BossLayer::create() {
    auto* page = new BossLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool BossLayer::init() {
    // The short circuit skips loading the layout when the base fails. Either failure makes create
    // delete the page and return null.
    if (!BNoticeLayer::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    setPriority(kPriority);
    bindCloseButton("Button_1");
    bindTouch("Button_2");
    if (engine::ui::Widget* totemButton = bindTouch("Button_3")) {
        ItemItem* totem = ItemItem::create();
        totem->setId(false, goods::kDragonTotem, false);
        totem->shine(true);
        const engine::Vec2 at = totemButton->getPosition();
        // The icon becomes a sibling of the button, so both positions share one coordinate space.
        // A button at (300, 200) puts it at (249, 149).
        totem->setPosition(at.x - kTotemOffset.x, at.y - kTotemOffset.y);
        totemButton->getParent()->addChild(totem, kTotemDepth);
    }
    // Must come before the next two calls: paying an old kill makes slainToday true, and that
    // decides whether the fight button is shown.
    boss::settleUnpaidKill();
    refreshHealth();
    offerFight(!boss::slainToday());
    // Called once by hand so the countdown does not wait a second for the timer's first tick.
    updateTime();
    schedule([this](float) { updateTime(); }, "countdown", 1.0f);
    return true;
}

// The button's visibility is itself the record of the offer, with no separate flag to keep in
// step.
bool BossLayer::isFightOffered() const {
    engine::ui::Widget* fight = layout_->getWidgetByName("Button_2");
    return fight != nullptr && fight->isVisible();
}

void BossLayer::refreshHealth() {
    setLabelText(layout_, "Label_2", formatText(kHealthText, boss::healthPercent()));
}

void BossLayer::offerFight(bool offered) {
    showWidget(layout_->getWidgetByName("Button_2"), offered);
    if (engine::ui::Widget* picture = layout_->getWidgetByName(kPicture)) {
        // The picture is 106 units shorter while the fight button is hidden.
        picture->setContentSize(offered ? kOpenSize : kClosedSize);
    }
}

void BossLayer::updateTime() {
    const int now = NetTime::getIns()->getTime();
    // Without a network time the old countdown text stays and the button is not brought back.
    if (now <= 0) {
        return;
    }
    setLabelText(layout_, "Label_1", getTimeString(getNextDay() - now, true));
    // Catches the daily reset while the page is open: the kill count is back to zero but the
    // button is still hidden. Once it is shown again, later ticks skip this.
    if (!isFightOffered() && !boss::slainToday()) {
        refreshHealth();
        offerFight(true);
    }
}

void BossLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_2") {
        startCofirm();
    } else if (sender->getName() == "Button_3") {
        page_hooks::showItemDetails(false, goods::kDragonTotem);
    }
}

void BossLayer::startCofirm() {
    // A tap without a network time does nothing, so the lineup pages do not open for a fight that
    // could not start.
    if (NetTime::getIns()->getTime() > 0) {
        startWithLineup(this, TargetAction(this, &BossLayer::startFightBoss));
    }
}

void BossLayer::startFightBoss() {
    // Checked a second time because the player may have spent a while in the lineup pages.
    if (NetTime::getIns()->getTime() <= 0) {
        // No battle: the pop-up hidden for the lineup pages must not stay hidden over the city.
        showAgain();
        return;
    }
    FightLayer* fight = FightLayer::create();
    fight->setFightLevel(1, false);
    // Both callbacks and the enemy are set before startFight, so the battle has them from its
    // start.
    fight->setWinCallback(TargetAction(this, &BossLayer::fightBossWin));
    fight->setFailCallback(TargetAction(this, &BossLayer::fightBossFail));
    fight->setEnemyInfo({EnemyInfo{boss::kDragonTroop, 1, 1}}, 0);
    FightLayer::pushFightScene(fight);
    fight->startFight();
}

void BossLayer::fightBossWin() {
    if (NetTime::getIns()->getTime() <= 0) {
        // The dragon's death is saved (health 0): the lair pays it when it opens again.
        close();
        return;
    }
    playMainSceneMusic();
    const boss::KillResult kill = boss::payKill();
    // The notices hang on the root node and not on this page, which closes right after showing
    // them.
    engine::Node* scene = getRootNode();
    if (kill.paid) {
        showStringCenter(kWonText, scene);
    }
    // A totem is reported only along with a paid kill, because payKill clears totemMade when the
    // save refuses.
    if (kill.totemMade) {
        showStringCenter(kTotemText, scene);
    }
    close();
}

// Nothing is paid, and the page comes back with whatever health the dragon has left.
void BossLayer::fightBossFail() {
    playMainSceneMusic();
    showAgain();
}

void BossLayer::showAgain() {
    refreshHealth();
    setVisible(true);
    setPositionX(0);
}
