// Shared fixture of the challenge tests: the city (fixed frames, placeholder art, layouts, trusted
// clock, fixture tables) with the three challenge buildings built, a lineup hero and a marching
// party, and helpers that play a battle to its result screen and leave it.
#pragma once

#include <string>

#include "battle/FailLayer.h"
#include "battle/FightLayer.h"
#include "battle/VictoryLayer.h"
#include "save/BuildingIds.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "save/HeroData.h"
#include "troops/SoliderChooseLayer.h"
#include "heroes_screens/HeroScreenTest.h"
#include "net/NetTime.h"
#include "save/SaveIds.h"
#include "ui/TipLayer.h"

namespace challenge_test {

class ChallengeTest : public heroes_screens_test::HeroScreenTest {
protected:
    void SetUp() override {
        HeroScreenTest::SetUp();
        SoliderChooseLayer::clearCallback();
        for (int id : {building::kTrialGround, building::kEternalTower, building::kDragonLair}) {
            player_->buildBuilding(id);
        }
        player_->setMacros(counter::kNextDailyReset, kStartTime + 3600);
        player_->setMacros(counter::kTrialAttempts, 3);
        showCity();
        driver_->step();
    }
    void TearDown() override {
        SoliderChooseLayer::clearCallback();
        HeroScreenTest::TearDown();
    }

    engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }

    // A lineup hero in position 1 leading `count` marching soldiers of `troop`.
    void marchingParty(int troop, int count) {
        JiuguanHeroData candidate;
        player_->createJiuguanHero(2, 3, &candidate);
        player_->heroPlaceInFightPos(player_->ownInitHero(&candidate), 1);
        player_->setItemCount(itemtype::kSoldiersMarching, troop, count);
    }

    FightLayer* runningFight() const { return childOf<FightLayer>(scene()); }

    // Steps until the running battle shows its result screen; the battle, or nullptr.
    FightLayer* playBattle(int maxFrames = 60 * 600) {
        driver_->step();
        FightLayer* fight = runningFight();
        if (fight == nullptr) return nullptr;
        for (int i = 0; i < maxFrames && !fight->isOver(); ++i) driver_->step();
        return fight->isOver() ? fight : nullptr;
    }

    // Leaves the result screen of `fight` by its first button (close / back to the city).
    void leaveResult(FightLayer* fight) {
        if (auto* win = childOf<VictoryLayer>(fight)) {
            win->touchTarget(win->getLayout()->getWidgetByName("Button_1"));
        } else if (auto* fail = childOf<FailLayer>(fight)) {
            fail->touchTarget(fail->getLayout()->getWidgetByName("Button_1"));
        }
        driver_->step(2);
    }
    bool won(FightLayer* fight) const { return childOf<VictoryLayer>(fight) != nullptr; }

    // A centred notice was shown (on any scene).
    bool noticed(const std::string& text) const { return logged("[notice] " + text); }
    // The game clock becomes unknown: the device clock moved and no server answers.
    void loseTrustedTime() {
        NetTime::getIns()->valid = false;
        driver_->clock().setDeviceSeconds(kStartTime + 100000);
    }

    TipLayer* confirmBox() const { return childOf<TipLayer>(scene()); }
    void pressConfirm(bool yes) {
        TipLayer* box = confirmBox();
        ASSERT_NE(box, nullptr);
        tap(box->getLayout(), yes ? "Button_2" : "Button_1");
    }
};

}  // namespace challenge_test
