/*
 * Runs the victory screen of an ordinary battle. On first entering the stage it reads the battle's
 * facts into a VictorySetup, grants the rewards in one transaction and lists them. Button_1 then
 * leaves: the screen pops the battle's scene and runs the win callback.
 */
#include "battle/WinLayer.h"

#include "battle/BattleHooks.h"
#include "battle/FightLayer.h"
#include "data/LocalLanguage.h"
#include "engine/scene/Director.h"
#include "save/PlayData.h"

WinLayer* WinLayer::create() {
    auto* layer = new WinLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool WinLayer::init() {
    if (!initVictory("data/qelvo_fightwin.ExportJson")) {
        return false;
    }
    setText("Label_2222", localLanguage(kVictoryText));
    setText("Label_15", localLanguage(kRewardsText));
    return true;
}

void WinLayer::onEnter() {
    VictoryLayer::onEnter();
    // The rewards must be granted once per screen, so entering the stage again stops here.
    if (settled_) {
        return;
    }
    settled_ = true;
    showLosses();
    FightLayer* battle = fight();
    // Without a battle the defaults stay: no stronghold reward, no doubling, and no object
    // removed.
    VictorySetup setup;
    if (battle != nullptr) {
        setup.enemyHeroes = battle->hasEnemyHero();
        setup.removeObject = battle->removesObject();
        setup.judian = battle->getJudian();
    }
    RewardList rewards;
    // The beaten object leaves the map in the same commit as the rewards: a process killed in
    // between must not keep one without the other.
    PlayData::data()->transact([&] {
        rewards = grantVictoryRewards(setup);
        if (setup.removeObject) {
            battle_hooks::removeTiled();
        }
        return true;
    });
    listRewards(std::move(rewards));
}

void WinLayer::touchTarget(engine::ui::Widget* sender) {
    // The order matters: closed_ comes first so that page buttons are dead too after leaving, and
    // turnPage acts on its buttons while being tested.
    if (closed_ || turnPage(sender) || sender->getName() != "Button_1") {
        return;
    }
    closed_ = true;
    FightLayer* battle = fight();
    // Both the flag and the callback are fetched before popScene, while the battle is still this
    // screen's parent.
    bool stronghold = battle != nullptr && battle->removesObject() && battle->getJudian() != nullptr;
    TargetAction callback = battle != nullptr ? battle->takeWinCallback() : TargetAction();
    engine::Director::getInstance()->popScene();
    callback(this);
    if (stronghold) {
        battle_hooks::delayshowJudianJuqing();
    }
}
