/*
 * Shows one story step and then stages a scripted battle in a scene above its own, leaving once
 * the battle is won. activeGuide normally does its work in two calls: the first shows step 8, the
 * next finds the step passed and calls startBattle, which pushes the fight with guideFinish as its
 * win callback. Two file-level variables outlive the guide object: a flag that limits the battle
 * to once per run, and a pointer to the guide whose battle is on.
 */
#include "guide/FirstFightGuide.h"

#include "battle/EnemyInfo.h"
#include "battle/FightLayer.h"
#include "battle/WinLayer.h"
#include "engine/ui/WidgetLayer.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

constexpr int kFirstHero = 1;
constexpr int kFirstFightPosition = 1;
constexpr int kSpearmen = 5001;
constexpr int kSpearmenCount = 10;
const std::vector<EnemyInfo> kEnemies = {{6, 2, 1}, {7, 2, 1}};

bool battleStartedThisRun = false;
FirstFightGuide* guideInBattle = nullptr;

}  // namespace

FirstFightGuide* FirstFightGuide::create() {
    auto* guide = new FirstFightGuide();
    guide->init();
    guide->autorelease();
    return guide;
}

FirstFightGuide::FirstFightGuide() : ScriptedGuide(guideScript(GuideName::FirstFight)) {}

FirstFightGuide::~FirstFightGuide() {
    // Only this guide's own entry is cleared, because a later guide may have replaced it.
    if (guideInBattle == this) {
        guideInBattle = nullptr;
    }
    if (fight_ != nullptr) {
        fight_->release();
    }
}

FirstFightGuide* FirstFightGuide::fighting() {
    return guideInBattle != nullptr && guideInBattle->fight_ != nullptr && guideInBattle->fight_->isRunning()
               ? guideInBattle
               : nullptr;
}

bool FirstFightGuide::battleStarted() {
    return battleStartedThisRun;
}

void FirstFightGuide::resetBattleStarted() {
    battleStartedThisRun = false;
    guideInBattle = nullptr;
}

engine::ui::Widget* FirstFightGuide::victoryClose() const {
    if (fight_ == nullptr || !fight_->isRunning()) {
        return nullptr;
    }
    for (engine::Node* child : fight_->getChildren()) {
        if (auto* victory = dynamic_cast<WinLayer*>(child)) {
            return victory->getLayout() != nullptr ? victory->getLayout()->getWidgetByName("Button_1") : nullptr;
        }
    }
    return nullptr;
}

// During the fight the guide counts as between steps until victoryClose finds the button, so a
// script waits the battle out.
bool FirstFightGuide::isBetweenSteps() const {
    if (fight_ != nullptr && fight_->isRunning()) {
        return victoryClose() == nullptr;
    }
    return ScriptedGuide::isBetweenSteps();
}

bool FirstFightGuide::followPoint(engine::Vec2& point) const {
    if (fight_ == nullptr || !fight_->isRunning()) {
        return ScriptedGuide::followPoint(point);
    }
    engine::ui::Widget* close = victoryClose();
    if (close == nullptr) {
        return false;
    }
    // The centre is taken in the button's own space and then converted: a 100 x 60 button gives
    // (50, 30) before conversion.
    const engine::Size& size = close->getContentSize();
    point = close->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    return true;
}

// Unlike the base version, this does not remove the guide once its final step is done: the win
// callback targets this object, so it has to stay until guideFinish.
void FirstFightGuide::activeGuide() {
    if (!isStepPassed(kStep)) {
        ScriptedGuide::activeGuide();
    } else if (!battleStartedThisRun) {
        startBattle();
    }
}

void FirstFightGuide::startBattle() {
    battleStartedThisRun = true;
    PlayData* player = PlayData::data();
    player->transact([player] {
        player->setItemCount(itemtype::kSoldiersMarching, kSpearmen, kSpearmenCount);
        player->heroPlaceInFightPos(kFirstHero, kFirstFightPosition);
        return true;
    });
    FightLayer* fight = FightLayer::create();
    // The matching release is in the destructor, so fight_ can still be asked isRunning after its
    // scene is gone.
    fight->retain();
    fight_ = fight;
    guideInBattle = this;
    fight->setFightLevel(1, false);
    fight->setEnemyInfo(kEnemies, 0);
    fight->setWinCallback(TargetAction(this, &FirstFightGuide::guideFinish));
    FightLayer::pushFightScene(fight);
    fight->startFight();
}

void FirstFightGuide::guideFinish() {
    PlayData::data()->heroPlaceInZhushouPos(kFirstHero, 0);
    // Cleared before removeFromParent, which may destroy this guide, so no member may be used
    // after that call.
    guideInBattle = nullptr;
    removeFromParent();
}
