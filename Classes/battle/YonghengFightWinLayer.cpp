/*
 * Runs the victory screen of the eternal trial. The floor number lives in a saved counter, not in
 * the screen: init settles the best floor with it, onEnter rolls that floor's rewards, and
 * Button_4 raises it for the next battle. Best floor and rewards are saved in two separate
 * transactions.
 */
#include "battle/YonghengFightWinLayer.h"

#include "battle/FightLayer.h"
#include "data/LocalLanguage.h"
#include "engine/scene/Director.h"
#include "engine/ui/WidgetLayer.h"
#include "net/HostCalls.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"

namespace {

constexpr int kFloorPassedText = 66;
constexpr int kEternalTowerText = 312;

}  // namespace

YonghengFightWinLayer* YonghengFightWinLayer::create() {
    auto* layer = new YonghengFightWinLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool YonghengFightWinLayer::init() {
    if (!initVictory("data/qelvo_fightwinyongheng.ExportJson")) {
        return false;
    }
    if (isIpad()) {
        // On an iPad the whole layout sits 50 units lower.
        layout_->setPositionY(layout_->getPositionY() - 50);
    }
    int floor = PlayData::data()->getMacrosCount(counter::kEternalFloor);
    // Building the screen again for the same floor pays no second wave reward, since
    // settleEternalFloor acts only above the best floor.
    PlayData::data()->transact([floor] {
        settleEternalFloor(floor);
        return true;
    });
    setText("Label_1", formatText(localLanguage(kFloorPassedText), floor));
    setText("Label_14", localLanguage(kRewardsText));
    setText("Label_10", localLanguage(kEternalTowerText));
    setText("Label_12", localLanguage(kVictoryText));
    return true;
}

void YonghengFightWinLayer::onEnter() {
    VictoryLayer::onEnter();
    // Guards the grant: a second onEnter would otherwise roll and pay the floor again.
    if (settled_) {
        return;
    }
    settled_ = true;
    showLosses();
    int floor = PlayData::data()->getMacrosCount(counter::kEternalFloor);
    RewardList rewards;
    PlayData::data()->transact([&] {
        rewards = grantEternalRewards(floor);
        return true;
    });
    listRewards(std::move(rewards));
}

void YonghengFightWinLayer::touchTarget(engine::ui::Widget* sender) {
    if (closed_ || turnPage(sender)) {
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    if (sender->getName() == "Button_1") {
        // Leaving this way keeps the counter, so the trial stays at the floor just won.
        closed_ = true;
        director->popScene();
    } else if (sender->getName() == "Button_4") {
        // Set before anything else, so a second tap cannot raise the floor twice or push two
        // battles.
        closed_ = true;
        director->popScene();
        // The finished battle's scene is popped before the new one is pushed. After winning floor
        // 8 the counter stands at 9, which the next victory screen reads as its floor.
        PlayData::data()->addMacros(counter::kEternalFloor, 1);
        FightLayer* next = FightLayer::create();
        next->enableYonghengshilian();
        FightLayer::pushFightScene(next);
        next->startFight();
    }
}
