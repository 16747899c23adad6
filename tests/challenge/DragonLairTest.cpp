// The dragon's lair: the health text, the fight button across the daily reset, the fragments and
// the totem, a kill whose payment was cut off, and a health in the save no battle can hold.
#include <string>

#include "challenge/BossLayer.h"
#include "challenge/BossRules.h"
#include "challenge/ChallengeTest.h"
#include "city/DailyReset.h"
#include "save/DBUtil.h"
#include "trade/ItemInfo.h"
#include "trade/TradeScreens.h"

namespace {

using challenge_test::ChallengeTest;

// Plays the lair through its city button and page, or calls the boss rules directly, with the
// save's counters as the shared state. A test first writes the health, fragments or totems it
// needs, then opens the page or reports a fight's outcome by calling fightBossWin or fightBossFail
// itself, and reads the texts and counters back. No battle runs here, so a test that wants a dead
// dragon has to write the health of 0 before it reports the win.
class DragonLairTest : public ChallengeTest {
protected:
    void SetUp() override {
        ChallengeTest::SetUp();
        // Starts each test with a living dragon: a health of 0 with no fight counted today is paid
        // as a kill as soon as the lair opens, which would upset the fragment counts.
        player_->setMacros(counter::kBossHealth, boss::fullHealth());
    }
    // The page hangs on the running scene under its own tag. The result is nullptr when the tap
    // opened nothing, so callers assert on it before use.
    BossLayer* openLair() {
        tapWidget(button(17));
        driver_->step();
        return dynamic_cast<BossLayer*>(scene()->getChildByTag(MainCityLayer::kDragonPageTag));
    }
    int goods(int id) const { return player_->getItemCount(itemtype::kGoods, id); }
};

TEST_F(DragonLairTest, TheHealthTextRoundsDown) {
    const int full = boss::fullHealth();
    ASSERT_EQ(full, 1000000);
    struct Case {
        int health;
        const char* text;
    };
    // The text is the whole part of health * 100 / full: 379999 of 1000000 is 37.9999 percent and
    // reads 37%, and anything below 10000 reads 0%.
    const Case cases[] = {{full, "巨龙血量：100%"},
                          {379000, "巨龙血量：37%"},
                          {379999, "巨龙血量：37%"},
                          {9999, "巨龙血量：0%"},
                          {1, "巨龙血量：0%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        player_->setMacros(counter::kBossHealth, c.health);
        BossLayer* lair = openLair();
        ASSERT_NE(lair, nullptr);
        EXPECT_EQ(text(lair->getLayout(), "Label_2"), c.text);
        // A dragon at 1 health reads 0% but is still alive, so the fight has to stay on offer; the
        // button may not depend on the rounded text.
        EXPECT_TRUE(lair->isFightOffered());
        // The page goes before the next case, so that the lookup by tag finds the new page and not
        // this one.
        lair->removeFromParent();
    }
}

TEST_F(DragonLairTest, FragmentsMakeTheTotemOnceAndThenAccumulate) {
    struct Case {
        int fragments;
        int totems;
        int fragmentsAfter;
        int totemsAfter;
        bool totemMade;
    };
    // The payment adds one fragment first. 29 + 1 = 30 makes the totem and leaves 0 fragments, but
    // only while no totem is owned; with one owned, the same 29 becomes 30 and the count keeps
    // growing, as 45 to 46 shows.
    const Case cases[] = {
        {0, 0, 1, 0, false}, {28, 0, 29, 0, false}, {29, 0, 0, 1, true}, {29, 1, 30, 1, false}, {45, 1, 46, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fragments) + "/" + std::to_string(c.totems));
        player_->setItemCount(itemtype::kGoods, goods::kDragonToken, c.fragments);
        player_->setItemCount(itemtype::kGoods, goods::kDragonTotem, c.totems);
        // Cleared for each case, because the last check expects exactly 1 after a single payment.
        player_->setMacros(counter::kBossFightsToday, 0);
        const boss::KillResult kill = boss::payKill();
        EXPECT_TRUE(kill.paid);
        EXPECT_EQ(kill.totemMade, c.totemMade);
        EXPECT_EQ(goods(goods::kDragonToken), c.fragmentsAfter);
        EXPECT_EQ(goods(goods::kDragonTotem), c.totemsAfter);
        EXPECT_EQ(player_->getMacrosCount(counter::kBossFightsToday), 1);
    }
}

TEST_F(DragonLairTest, AWonFightPaysTheFragmentClosesTheLairAndTheResetOpensItWithinASecond) {
    player_->setItemCount(itemtype::kGoods, goods::kDragonToken, 29);
    BossLayer* lair = openLair();
    ASSERT_NE(lair, nullptr);
    // The win takes the page off its parent. This reference keeps the object alive for the
    // getParent check, and the release below gives it back.
    lair->retain();
    player_->setMacros(counter::kBossHealth, 0);  // the battle saved the dragon's death
    lair->fightBossWin();
    EXPECT_EQ(lair->getParent(), nullptr);
    EXPECT_EQ(goods(goods::kDragonTotem), 1);
    EXPECT_EQ(goods(goods::kDragonToken), 0);
    EXPECT_TRUE(noticed("挑战成功。图腾碎片+1"));
    EXPECT_TRUE(noticed("合成了特殊会员：龙之图腾！"));
    lair->release();

    lair = openLair();
    ASSERT_NE(lair, nullptr);
    // The day's fight is used up, so the page opens without the fight button and with its panel at
    // 454 instead of 560.
    EXPECT_FALSE(lair->isFightOffered());
    EXPECT_EQ(lair->getLayout()->getWidgetByName("ImageView_1111111")->getContentSize().height, 454);
    EXPECT_EQ(goods(goods::kDragonToken), 0);  // not paid again on opening
    runDailyReset();
    // Nothing is called on the open page after the reset. 61 frames are one more than a second at
    // 60 frames a second, enough for the page to notice by itself.
    driver_->step(61);
    EXPECT_TRUE(lair->isFightOffered());
    EXPECT_EQ(lair->getLayout()->getWidgetByName("ImageView_1111111")->getContentSize().height, 560);
    EXPECT_EQ(text(lair->getLayout(), "Label_2"), "巨龙血量：100%");
}

// Health 0 with no fight counted today is what remains when the death was saved but the payment
// never ran. Opening the lair settles it and counts the fight; the second opening finds the count
// at 1 and pays nothing.
TEST_F(DragonLairTest, ADeadDragonWhoseKillWasCutOffIsPaidOnceWhenTheLairOpens) {
    player_->setMacros(counter::kBossHealth, 0);
    BossLayer* lair = openLair();
    ASSERT_NE(lair, nullptr);
    EXPECT_EQ(goods(goods::kDragonToken), 1);
    EXPECT_EQ(player_->getMacrosCount(counter::kBossFightsToday), 1);
    EXPECT_FALSE(lair->isFightOffered());
    lair->removeFromParent();
    ASSERT_NE(openLair(), nullptr);
    EXPECT_EQ(goods(goods::kDragonToken), 1);
}

TEST_F(DragonLairTest, AWinWithoutServerTimeIsPaidWhenTheLairOpensAgain) {
    BossLayer* lair = openLair();
    ASSERT_NE(lair, nullptr);
    lair->retain();
    player_->setMacros(counter::kBossHealth, 0);
    loseTrustedTime();
    // Without a known time the win still closes the page but pays nothing. The saved health of 0
    // stays behind, and that is what the next opening pays from.
    lair->fightBossWin();
    EXPECT_EQ(lair->getParent(), nullptr);
    EXPECT_EQ(goods(goods::kDragonToken), 0);
    lair->release();
    NetTime::getIns()->valid = true;
    // The clock goes back as well as the flag: the jump of 100000 seconds lies far beyond the
    // daily reset the fixture set at 3600 seconds after the start.
    driver_->clock().setDeviceSeconds(kStartTime);
    ASSERT_GT(NetTime::getIns()->getTime(), 0);
    lair = openLair();
    ASSERT_NE(lair, nullptr);
    EXPECT_EQ(goods(goods::kDragonToken), 1);
    EXPECT_FALSE(lair->isFightOffered());
}

TEST_F(DragonLairTest, ALostFightKeepsTheDamageAndShowsTheLairAgain) {
    BossLayer* lair = openLair();
    ASSERT_NE(lair, nullptr);
    // Hidden by hand, so that the visibility check proves fightBossFail brings the page back.
    lair->setVisible(false);
    player_->setMacros(counter::kBossHealth, 400000);
    lair->fightBossFail();
    EXPECT_TRUE(lair->isVisible());
    EXPECT_EQ(text(lair->getLayout(), "Label_2"), "巨龙血量：40%");
    EXPECT_EQ(player_->getMacrosCount(counter::kBossHealth), 400000);
    EXPECT_EQ(goods(goods::kDragonToken), 0);
}

TEST_F(DragonLairTest, AHealthNoBattleCanHoldIsRefusedWithALogLine) {
    const long long full = boss::fullHealth();
    struct Case {
        long long saved;
        int kept;
    };
    // -1 and full + 1 lie just past the two ends; the eleven-digit values do not fit a 32-bit int.
    // All of them become full health, even the negative ones: 0 would mean a dead dragon, which
    // the next opening pays for.
    const Case cases[] = {{-1, int(full)},
                          {full + 1, int(full)},
                          {99999999999LL, int(full)},
                          {-99999999999LL, int(full)},
                          {12345, 12345}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        DBUtil::getInstance()->updateData("update macros set count = ? where id = ?", {c.saved, counter::kBossHealth});
        // The instance is dropped and built again so that the changed row is read from the save.
        // player_ has to be fetched anew, since it pointed to the destroyed instance.
        PlayData::destroyInstance();
        player_ = PlayData::data();
        // Cleared after the reload, so that a line found below belongs to this case and was
        // written by the health check.
        driver_->clearLog();
        EXPECT_EQ(boss::health(), c.kept);
        EXPECT_EQ(player_->getMacrosCount(counter::kBossHealth), c.kept);
        EXPECT_EQ(logged("outside 0.."), c.kept != c.saved);
        // Replacing a bad health must not pass for a kill.
        EXPECT_EQ(player_->getMacrosCount(counter::kBossFightsToday), 0);
    }
}

TEST_F(DragonLairTest, TheLairButtonWaitsForTheBuilding) {
    player_->setItemCount(itemtype::kBuildingLevel, building::kDragonLair, 0);
    showCity();
    driver_->step();
    EXPECT_FALSE(button(17)->isVisible());
    // Tapped although hidden: the building's level has to block the page itself, not just the
    // sight of the button.
    tapWidget(button(17));
    driver_->step();
    EXPECT_EQ(scene()->getChildByTag(MainCityLayer::kDragonPageTag), nullptr);
}

TEST_F(DragonLairTest, TheTotemButtonShowsTheTotemsDetails) {
    installTradeScreens();
    player_->setItemCount(itemtype::kGoods, goods::kDragonTotem, 1);
    BossLayer* lair = openLair();
    ASSERT_NE(lair, nullptr);
    tapWidget(lair->getLayout()->getWidgetByName("Button_3"));
    driver_->step();
    auto* details = dynamic_cast<ItemInfo*>(scene()->getChildByTag(ItemInfo::kTag));
    ASSERT_NE(details, nullptr) << "the totem's details are not shown";
    EXPECT_EQ(details->getLocalZOrder(), ItemInfo::kDepth);
}

}  // namespace
