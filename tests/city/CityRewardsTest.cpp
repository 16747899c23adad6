// What the main scene adds to the pass: the daily card and totem reward and random-event offers.
#include <gtest/gtest.h>

#include "city/DailyCardReward.h"
#include "trade/RandomEventOffer.h"
#include "trade/RandomLayer.h"
#include "EconomyTestSupport.h"
#include "net/ServerConfig.h"
#include "save/SaveIds.h"
#include "ui/TipLayer.h"

namespace {

using economy_test::kStart;

// The moment the second card payment falls due: kStart lies 64000 seconds before it, and the
// payment after that comes 86400 seconds later.
constexpr int kMidnight = static_cast<int>(kStart) + 64000;

// Runs a scene with the city's tick and plays seconds on a test clock, then compares goods, gold,
// messages and the saved time of the next card reward. The payment belongs to the tick, so it
// needs both the main scene and a due time that has passed. RandomEventTest builds on this fixture
// for the offers.
class CityRewardsTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        addShippedLayouts();  // the reward messages
    }

    // Counts only direct children of the scene at depth 999, so tip boxes at other depths or
    // further down the tree stay out of the number.
    int messagesOn(engine::Node* scene) {
        int count = 0;
        for (engine::Node* child : scene->getChildren()) {
            if (dynamic_cast<TipLayer*>(child) != nullptr && child->getLocalZOrder() == 999) {
                ++count;
            }
        }
        return count;
    }
};

TEST_F(CityRewardsTest, OwnedCardsPayOncePerDayOnTheMainScene) {
    // The clock is moved to midnight further down; the daily reset is put off so that its own
    // changes do not mix with the card payment.
    postponeDailyReset();
    player_->setMacros(counter::kVipLevel, 3);
    player_->setMacros(counter::kCard1Owned + 2, 1);  // card of level 3: product 1
    player_->setMacros(counter::kCard1Owned + 1, 1);  // card of level 2: product 2
    // Only works out the sum of both cards. Nothing is paid until the scene ticks, as the single
    // 150 below shows.
    const CardReward reward = ownedCardReward();
    EXPECT_EQ(reward.gems, 150);
    EXPECT_EQ(reward.gold, 15000);
    EXPECT_EQ(reward.names, "至尊卡, 月卡");

    const int gems0 = goods(2);
    const int gold0 = gold();
    engine::Scene* city = runSceneWithTick();
    play(1);
    EXPECT_EQ(goods(2), gems0 + 150);
    EXPECT_EQ(gold(), gold0 + 15000);
    EXPECT_EQ(player_->getMacrosCount(counter::kNextCardReward), kMidnight);
    EXPECT_EQ(messagesOn(city), 1);
    const std::vector<std::string> shown = tips();
    // Other tips may have come earlier, so just the last two are compared, gems before gold.
    EXPECT_EQ(std::vector<std::string>(shown.end() - 2, shown.end()),
              (std::vector<std::string>{"钻石+150", "金币+15000"}));

    play(60);
    EXPECT_EQ(goods(2), gems0 + 150);
    // Jumps to the due time exactly, whatever has been played so far. The payment must come at
    // that second and not only after it, giving 150 + 150 = 300 in all.
    clock_.advance(kMidnight - now());
    play(1);
    EXPECT_EQ(goods(2), gems0 + 300);
    EXPECT_EQ(player_->getMacrosCount(counter::kNextCardReward), kMidnight + 86400);
}

TEST_F(CityRewardsTest, TheTotemAloneGivesItsGoods) {
    postponeDailyReset();
    player_->setItemCount(itemtype::kGoods, goods::kDragonTotem, 1);
    const int gems0 = goods(2);
    engine::Scene* city = runSceneWithTick();
    play(1);
    EXPECT_EQ(goods(118), 5);
    EXPECT_EQ(goods(115), 10);
    EXPECT_EQ(goods(116), 10);
    // No card is owned, so the totem adds its goods but no gems; the message still has to appear.
    EXPECT_EQ(goods(2), gems0);
    EXPECT_EQ(messagesOn(city), 1);
}

TEST_F(CityRewardsTest, NothingIsPaidOffTheMainScene) {
    postponeDailyReset();
    player_->setMacros(counter::kVipLevel, 1);
    player_->setMacros(counter::kCard1Owned, 1);
    const int gems0 = goods(2);
    runSceneWithTick(false);
    play(5);
    EXPECT_EQ(goods(2), gems0);
    // The due time stays at 0, so the day is not marked as paid while the main scene is away.
    EXPECT_EQ(player_->getMacrosCount(counter::kNextCardReward), 0);
}

// Notes when each random-event pop-up opens and which event it carries. The reset is postponed for
// all tests here, since they play for many minutes.
class RandomEventTest : public CityRewardsTest {
protected:
    void SetUp() override {
        CityRewardsTest::SetUp();
        postponeDailyReset();
    }

    struct Offer {
        int id;
        int time;
    };

    // Plays whole seconds; every random-event pop-up that opens is noted and taken away.
    void playOffers(int seconds) {
        // Goes second by second, so the noted time is exact. The pop-up has to be taken away at
        // once, because while one is open no further offer comes.
        for (int second = 0; second < seconds; ++second) {
            play(1);
            engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
            if (auto* popUp = dynamic_cast<RandomLayer*>(scene->getChildByTag(kRandomEventTag))) {
                offered_.push_back({popUp->getDeal().eventId, now()});
                popUp->removeFromParent();
            }
        }
    }

    std::vector<Offer> offered_;
};

TEST_F(RandomEventTest, OffersComeAfter80QuietSecondsAtLeastAMinuteApart) {
    runSceneWithTick();
    playOffers(80);
    EXPECT_TRUE(offered_.empty());
    playOffers(600);
    ASSERT_GE(offered_.size(), 3u);
    // The first 80 seconds must stay quiet, and 600 more have to bring at least three offers.
    // Times are compared strictly: an offer 60 seconds after the last one would be too early.
    EXPECT_GT(offered_[0].time, kStart + 80);
    for (size_t i = 1; i < offered_.size(); ++i) {
        EXPECT_GT(offered_[i].time - offered_[i - 1].time, 60);
    }
    for (const Offer& offer : offered_) {
        // On this save, with no map reached and review mode on, only events 2 and 6 are eligible.
        EXPECT_TRUE(offer.id == 2 || offer.id == 6) << offer.id;
    }
}

TEST_F(RandomEventTest, NoOfferWhileAPanelOrThePopUpIsOpen) {
    engine::Scene* city = runSceneWithTick();
    player_->openLayerCount = 1;
    // 300 seconds are far more than the 80 quiet ones, so an empty list can only come from the
    // open panel.
    playOffers(300);
    EXPECT_TRUE(offered_.empty());

    player_->openLayerCount = 0;
    engine::Node* popUp = engine::Node::create();
    // A plain node is enough to hold offers back, since the tag counts and not the type.
    // playOffers looks for a RandomLayer and therefore leaves this one in place.
    city->addChild(popUp, kRandomEventDepth, kRandomEventTag);
    playOffers(300);
    EXPECT_TRUE(offered_.empty());
    popUp->removeFromParent();
    playOffers(300);
    EXPECT_FALSE(offered_.empty());
}

TEST_F(RandomEventTest, EligibleEventsFollowTheMapGiftsAndReviewMode) {
    EXPECT_EQ(eligibleRandomEvents(), (std::vector<int>{2, 6}));  // review mode: no gamble
    player_->setMacros(counter::kLastMap, 3);
    // Reaching map 3 adds events 3, 4, 5 and 7. Taking the gift then removes 6, and leaving review
    // mode adds 1, so each step changes one condition and keeps the earlier ones.
    EXPECT_EQ(eligibleRandomEvents(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    engine::Settings::instance().setInt("song4", 1);  // the gift of goods 4 was taken
    EXPECT_EQ(eligibleRandomEvents(), (std::vector<int>{2, 3, 4, 5, 7}));
    player_->setSystemConfig(2, "banhaoReviewing&no");
    EXPECT_EQ(eligibleRandomEvents(), (std::vector<int>{1, 2, 3, 4, 5, 7}));
}

TEST_F(RandomEventTest, NothingIsOfferedOffTheCity) {
    runSceneWithTick(false);
    playOffers(400);
    EXPECT_TRUE(offered_.empty());
    // Still 0, so time spent off the city does not start the count of quiet seconds.
    EXPECT_EQ(player_->lastRandomEventTime, 0);
}

}  // namespace
