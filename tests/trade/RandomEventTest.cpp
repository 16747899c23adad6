// Random events: the gamble's stake, what each kind costs and gives, the one-time gifts, the
// pop-up's buttons and events that cannot be shown.
#include <gtest/gtest.h>

#include "TradeTest.h"
#include "engine/io/Settings.h"
#include "trade/RandomEventOffer.h"
#include "trade/RandomEventRules.h"
#include "trade/RandomLayer.h"

namespace trade_test {
namespace {

using RandomEventTest = TradeTest;

// Draws deals from the fixture's random events, accepts them and checks the stocks, counters and
// save afterwards. A deal comes from drawRandomEvent and is handed to acceptRandomEvent, so a test
// sets the stocks first: the gamble's stake depends on the gold held at the draw. newCommits is
// called before accepting to discard the commits of the setup, and again to count those of the
// deal. The pop-up tests show the city first and advance frames, since RandomLayer is put on the
// running scene.
TEST_F(RandomEventTest, TheStakeIs20UntilTheHeldAmountTimesTheFactorReaches21) {
    struct Case {
        int held;
        float factor;
        int stake;
    };
    // The product counts only once it passes 20: 13 x 1.5 = 19.5 gives 20, while 14 x 1.5 = 21 is
    // taken as it is. Holding nothing still gives a stake of 20.
    for (const Case& c : {Case{10, 1.5f, 20}, Case{100, 1.5f, 150}, Case{13, 1.5f, 20}, Case{14, 1.5f, 21},
                          Case{0, 0.25f, 20}, Case{1000, 0.25f, 250}}) {
        EXPECT_EQ(gambleStake(c.held, c.factor), c.stake) << c.held << " x " << c.factor;
    }
    setGoods(goods::kGold, 1000);
    EXPECT_EQ(drawRandomEvent(1).stake, 250);  // event 1: a gamble on gold, factor 0.25
}

TEST_F(RandomEventTest, EachKindPaysItsPriceAndGivesItsGainInOneTransaction) {
    // Fixture events: 2 goods 3 x50 for 300 gold; 5 troop 5001 x10 for 200 gold; 6 a gift of goods 4
    // x20; 7 sells 30 of goods 5 for 400 gold.
    struct Case {
        int event;
        int gold;      // change of gold
        int item;      // goods id, or a troop type for soldiers
        int itemType;  // of the change below
        int change;
    };
    for (const Case& c : {Case{2, -300, 3, itemtype::kGoods, 50}, Case{5, -200, 5001, itemtype::kSoldiersHome, 10},
                          Case{6, 0, 4, itemtype::kGoods, 20}, Case{7, 400, 5, itemtype::kGoods, -30}}) {
        SCOPED_TRACE(c.event);
        setGoods(goods::kGold, 1000);
        // Forty are enough for event 7, which takes 30. Both stocks are set again in each round,
        // so one deal cannot starve the next.
        setGoods(5, 40);
        const int before = player_->getItemCountOnly(c.itemType, c.item);
        const RandomEventDeal deal = drawRandomEvent(c.event);
        ASSERT_TRUE(deal.valid);
        newCommits();
        EXPECT_TRUE(acceptRandomEvent(deal).accepted);
        EXPECT_EQ(newCommits(), 1);
        EXPECT_EQ(gold() - 1000, c.gold);
        EXPECT_EQ(player_->getItemCountOnly(c.itemType, c.item) - before, c.change);
    }
}

TEST_F(RandomEventTest, TheRandomHeroAndPieceAreBoughtAtTheirShownPrice) {
    setGoods(goods::kGold, 1000000);
    setGoods(goods::kGems, 10000);
    for (int event : {3, 4}) {
        SCOPED_TRACE(event);
        const RandomEventDeal deal = drawRandomEvent(event);
        ASSERT_TRUE(deal.valid);
        ASSERT_TRUE(deal.hero.has_value() || deal.piece.has_value());
        EXPECT_GE(deal.price, 1);
        const int heroes = static_cast<int>(player_->getAllHeroVector(-1).size());
        const int pieces = static_cast<int>(player_->getAllEquips().size());
        const int goldBefore = gold();
        const int gemsBefore = gems();
        newCommits();
        const RandomEventResult result = acceptRandomEvent(deal);
        EXPECT_TRUE(result.accepted);
        EXPECT_EQ(newCommits(), 1);
        EXPECT_EQ(deal.gemPrice ? gemsBefore - gems() : goldBefore - gold(), deal.price);
        if (deal.hero) {
            EXPECT_NE(result.heroSeq, 0);
            EXPECT_EQ(static_cast<int>(player_->getAllHeroVector(-1).size()), heroes + 1);
        } else {
            EXPECT_EQ(static_cast<int>(player_->getAllEquips().size()), pieces + 1);
            EXPECT_GE(deal.piece->level, 2);
        }
    }
}

TEST_F(RandomEventTest, AGambleIsWonOrLostWithTheStakeAndCounted) {
    int won = 0;
    int lost = 0;
    for (int round = 0; round < 40; ++round) {
        // Putting the gold back to 1000 keeps the stake at 250 in each round, so a win ends at
        // 1250 and a loss at 750.
        setGoods(goods::kGold, 1000);
        const RandomEventDeal deal = drawRandomEvent(1);
        ASSERT_TRUE(acceptRandomEvent(deal).accepted);
        if (gold() == 1250) {
            ++won;
        } else {
            EXPECT_EQ(gold(), 750);
            ++lost;
        }
    }
    EXPECT_GT(won, 0);
    // Over 40 rounds this asks for 1 to 19 wins: the gamble must be winnable, yet lose more often
    // than it wins.
    EXPECT_GT(lost, won);
    EXPECT_EQ(player_->getMacrosCount(counter::kGamblesTried), 40);
    EXPECT_EQ(player_->getMacrosCount(counter::kGamblesWon), won);
}

TEST_F(RandomEventTest, AShortStockPaysAndGivesNothing) {
    // Each stock is too small: the stake is 20 although 10 x 0.25 is 2.5, events 2 and 5 ask 300
    // and 200 gold, and event 7 wants 30 of goods 5 where 3 are held.
    setGoods(goods::kGold, 10);
    setGoods(3, 0);
    setGoods(5, 3);
    for (int event : {1, 2, 5, 7}) {
        SCOPED_TRACE(event);
        const RandomEventDeal deal = drawRandomEvent(event);
        newCommits();
        EXPECT_FALSE(acceptRandomEvent(deal).accepted);
        EXPECT_EQ(newCommits(), event == 1 ? 1 : 0);  // a gamble tried is counted even so
        EXPECT_EQ(gold(), 10);
        EXPECT_EQ(goods(3), 0);
        EXPECT_EQ(goods(5), 3);
    }
}

TEST_F(RandomEventTest, AGiftIsOfferedUntilItIsTakenOnceAndNeverAfter) {
    EXPECT_EQ(eligibleRandomEvents(), (std::vector<int>{2, 6}));
    // The argument is the id of the goods given, 4, and not the number of the event, 6.
    EXPECT_FALSE(isRandomGiftTaken(4));
    ASSERT_TRUE(acceptRandomEvent(drawRandomEvent(6)).accepted);
    EXPECT_TRUE(isRandomGiftTaken(4));
    EXPECT_EQ(engine::Settings::instance().getInt("song4", 0), 1);
    EXPECT_EQ(eligibleRandomEvents(), (std::vector<int>{2}));
}

TEST_F(RandomEventTest, EitherButtonClosesThePopUpAndRestartsTheMinuteOfQuiet) {
    showCity();
    driver_->advance(1);
    setGoods(goods::kGold, 1000);
    // Starting from 0 lets the last check count purchases: one leaves 50, two would leave 100. The
    // 1000 gold covers both at 300 each, so a lack of gold cannot hide a second purchase.
    setGoods(3, 0);
    for (const char* button : {"Button_1", "Button_2"}) {
        SCOPED_TRACE(button);
        // An old time, so that the later check passes only if closing the pop-up has set a new
        // one.
        player_->lastRandomEventTime = 1;
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        RandomLayer* popUp = RandomLayer::show(scene, 2);
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(scene->getChildByTag(kRandomEventTag), popUp);
        driver_->advance(0.5);
        tapWidget(popUp->getLayout()->getWidgetByName(button));
        driver_->advance(0.5);
        EXPECT_EQ(scene->getChildByTag(kRandomEventTag), nullptr);
        const int now = NetTime::getIns()->getTime();
        EXPECT_GE(player_->lastRandomEventTime, now - 1);
        // No new offer within the minute, however quiet the city is.
        player_->mainSceneSeconds = 1000;
        EXPECT_FALSE(offerRandomEventIfDue(now + 59));
    }
    EXPECT_EQ(goods(3), 50);  // only the accept button bought
}

TEST_F(RandomEventTest, AnEventOrSubjectOutsideTheTablesIsNotShown) {
    showCity();
    driver_->advance(1);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    for (int event : {8, 999, 0}) {
        SCOPED_TRACE(event);
        // Cleared in each round, so the log read after the loop holds what event 0 wrote and not
        // the messages of 8 and 999.
        driver_->clearLog();
        EXPECT_FALSE(drawRandomEvent(event).valid);
        EXPECT_EQ(RandomLayer::show(scene, event), nullptr);
        EXPECT_EQ(scene->getChildByTag(kRandomEventTag), nullptr);
        EXPECT_FALSE(acceptRandomEvent(drawRandomEvent(event)).accepted);
    }
    EXPECT_TRUE(logged("Random event 0 is not in the tables"));
}

}  // namespace
}  // namespace trade_test
