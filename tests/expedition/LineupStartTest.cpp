// Starting a challenge battle from the lineup: the confirm box for a marching party led by heroes,
// the notice without any soldiers, the lineup pages otherwise; each path runs the start once.
#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "troops/HeroChooseLayerFight.h"
#include "save/HeroData.h"
#include "troops/LineupStart.h"
#include "troops/SoliderChooseLayer.h"
#include "heroes_screens/HeroScreenTest.h"
#include "save/SaveIds.h"
#include "ui/TipLayer.h"

namespace {

// A single troop id serves both the marching and the home counts, so the cases differ only in
// where the soldiers stand.
constexpr int kTroop = 5001;

// Each test calls start() on owner_ and then looks through the running scene for the layer that
// appeared. The action handed over only counts its runs in starts_, which shows whether, and how
// often, a path really began the battle.
class LineupStartTest : public heroes_screens_test::HeroScreenTest {
protected:
    // The pending callback is static state of SoliderChooseLayer and would outlive a test, so it
    // is cleared here and again in TearDown. The hero is made in two steps: a candidate is filled
    // in first, then taken into the player's possession, which yields the id kept in hero_.
    void SetUp() override {
        HeroScreenTest::SetUp();
        SoliderChooseLayer::clearCallback();
        JiuguanHeroData candidate;
        player_->createJiuguanHero(2, 3, &candidate);
        hero_ = player_->ownInitHero(&candidate);
        openOwner();
    }
    // A fresh city with the screen that starts the battle.
    void openOwner() {
        showCity();
        driver_->step();
        owner_ = engine::Layer::create();
        city()->addChild(owner_, 99);
    }
    void TearDown() override {
        SoliderChooseLayer::clearCallback();
        HeroScreenTest::TearDown();
    }

    // The hero in fight position 1 (its leadership counts) or idle.
    void placeLineupHero(bool inLineup = true) {
        // The same hero moves between both places from case to case, so the total leadership is
        // asserted after each move: at least 1 in the fight position, exactly 0 when idle.
        if (inLineup) {
            player_->heroPlaceInFightPos(hero_, 1);
            ASSERT_GE(player_->getTotalTongshuai(), 1);
        } else {
            player_->heroPlaceInZhushouPos(hero_, 0);
            ASSERT_EQ(player_->getTotalTongshuai(), 0);
        }
    }

    void start() {
        // The step after the call gives the opened box, notice or lineup a frame before the test
        // looks for it.
        startWithLineup(owner_, TargetAction(owner_, [this](engine::Ref*) { ++starts_; }));
        driver_->step();
    }

    engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }

    int hero_ = 0;
    // Replaced by every openOwner(), so a pointer copied before that call refers to the earlier
    // city's layer.
    engine::Layer* owner_ = nullptr;
    int starts_ = 0;
};

// The table works out to this order: marching soldiers together with a lineup hero give the
// confirm box; failing that, soldiers at home give the lineup; failing that too, the notice
// appears. Five marching soldiers without a hero therefore count for nothing: with 0 at home they
// end in the notice, with 10 at home in the lineup.
TEST_F(LineupStartTest, ThePartyDecidesBetweenConfirmNoticeAndLineup) {
    enum class Shown { Confirm, Notice, Lineup };
    struct Case {
        const char* name;
        bool lineupHero;
        int marching;
        int home;
        Shown shown;
    };
    const Case cases[] = {
        {"nothing at all", false, 0, 0, Shown::Notice},
        {"soldiers at home only", false, 0, 10, Shown::Lineup},
        {"a lineup hero, soldiers at home", true, 0, 10, Shown::Lineup},
        {"a lineup hero and no soldiers", true, 0, 0, Shown::Notice},
        {"a marching party led by a hero", true, 5, 0, Shown::Confirm},
        {"a marching party and soldiers at home", true, 5, 10, Shown::Confirm},
        {"marching soldiers without a hero", false, 5, 0, Shown::Notice},
        {"marching soldiers without a hero, soldiers at home", false, 5, 10, Shown::Lineup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A lineup case leaves its callback pending, and without this reset the hasCallback()
        // check of a following notice case would see it.
        SoliderChooseLayer::clearCallback();
        openOwner();
        starts_ = 0;
        placeLineupHero(c.lineupHero);
        // Both counts are written in each round, zeros included, because the player is carried
        // over from the case before.
        player_->setItemCount(itemtype::kSoldiersMarching, kTroop, c.marching);
        player_->setItemCount(itemtype::kSoldiersHome, kTroop, c.home);
        start();

        TipLayer* confirm = childOf<TipLayer>(scene());
        HeroChooseLayerFight* lineup = childOf<HeroChooseLayerFight>(scene());
        // Comparing two booleans checks presence and absence alike, so a case fails if the
        // expected layer is missing and also if a second one opens beside it.
        EXPECT_EQ(confirm != nullptr, c.shown == Shown::Confirm);
        EXPECT_EQ(lineup != nullptr, c.shown == Shown::Lineup);
        EXPECT_EQ(toasts() == std::vector<std::string>{"L58"}, c.shown == Shown::Notice);
        if (confirm != nullptr) {
            EXPECT_EQ(confirm->getLocalZOrder(), 999);
            EXPECT_EQ(text(confirm->getLayout(), "Label_1"), "L80");
        }
        // Only the lineup hides the owner and stores the start for later; the box and the notice
        // leave the owner visible and no callback behind. In no case may start() itself run the
        // action.
        EXPECT_EQ(owner_->isVisible(), c.shown != Shown::Lineup);
        EXPECT_EQ(SoliderChooseLayer::hasCallback(), c.shown == Shown::Lineup);
        EXPECT_EQ(starts_, 0);
    }
}

TEST_F(LineupStartTest, ConfirmingStartsAtOnce) {
    placeLineupHero();
    player_->setItemCount(itemtype::kSoldiersMarching, kTroop, 5);
    start();
    TipLayer* confirm = childOf<TipLayer>(scene());
    ASSERT_NE(confirm, nullptr);
    // Button_2 accepts the box and runs the action directly, so no lineup may appear and the owner
    // was never hidden.
    tap(confirm->getLayout(), "Button_2");
    EXPECT_EQ(starts_, 1);
    EXPECT_EQ(childOf<TipLayer>(scene()), nullptr);
    EXPECT_EQ(childOf<HeroChooseLayerFight>(scene()), nullptr);
    EXPECT_TRUE(owner_->isVisible());
}

TEST_F(LineupStartTest, CancellingOpensTheLineupWhoseDepartureStartsOnce) {
    placeLineupHero();
    player_->setItemCount(itemtype::kSoldiersMarching, kTroop, 5);
    start();
    TipLayer* confirm = childOf<TipLayer>(scene());
    ASSERT_NE(confirm, nullptr);
    // Button_1 declines the box, which leads to the lineup and does not start anything yet.
    tap(confirm->getLayout(), "Button_1");
    EXPECT_EQ(starts_, 0);
    HeroChooseLayerFight* lineup = childOf<HeroChooseLayerFight>(scene());
    ASSERT_NE(lineup, nullptr);
    EXPECT_EQ(lineup->getLocalZOrder(), SoliderChooseLayer::kDepth);
    // The lineup remembers the owner as the layer to go back to, while the owner itself stays
    // hidden.
    EXPECT_EQ(lineup->getPrevLayer(), owner_);
    EXPECT_FALSE(owner_->isVisible());

    // Departure takes two presses: this one opens the soldier page, and Button_1 on that page runs
    // the stored action and closes both pages.
    tap(lineup->getLayout(), "Button_1");
    SoliderChooseLayer* soldiers = SoliderChooseLayer::getSoliderChoooseLayer();
    ASSERT_NE(soldiers, nullptr);
    tap(soldiers->getLayout(), "Button_1");
    EXPECT_EQ(starts_, 1);
    EXPECT_EQ(SoliderChooseLayer::getSoliderChoooseLayer(), nullptr);
    EXPECT_EQ(childOf<HeroChooseLayerFight>(scene()), nullptr);
    // The start is dropped once run: it keeps nothing alive and cannot run twice.
    EXPECT_FALSE(SoliderChooseLayer::hasCallback());
}

TEST_F(LineupStartTest, TheLineupBackButtonShowsTheOwnerAgain) {
    // Soldiers at home without a lineup hero go straight to the lineup, so no box has to be
    // answered first.
    player_->setItemCount(itemtype::kSoldiersHome, kTroop, 10);
    start();
    HeroChooseLayerFight* lineup = childOf<HeroChooseLayerFight>(scene());
    ASSERT_NE(lineup, nullptr);
    lineup->onTouch(lineup->getBackItem());
    driver_->step();
    EXPECT_EQ(childOf<HeroChooseLayerFight>(scene()), nullptr);
    EXPECT_TRUE(owner_->isVisible());
    // Going back must restore the owner's place as well as its visibility, and must not count as a
    // start.
    EXPECT_EQ(owner_->getPositionX(), 0);
    EXPECT_EQ(starts_, 0);
}

}  // namespace
