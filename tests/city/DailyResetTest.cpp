// The daily reset at local midnight of the game clock, driven by the tick.
#include <gtest/gtest.h>

#include "city/DailyReset.h"
#include "resources/Kuangchang.h"
#include "EconomyTestSupport.h"
#include "save/SaveIds.h"

namespace {

using economy_test::kStart;

// kStart is 06:13:20 local time; the next midnight is 64000 s later.
constexpr int kMidnight = static_cast<int>(kStart) + 64000;

class DailyResetTest : public economy_test::EconomyTest {
protected:
    std::vector<int> tavernSeqs() {
        std::vector<int> seqs;
        for (const DbRow& row : DBUtil::getInstance()->searchData("select seq from jiuguanhero order by seq")) {
            seqs.push_back(rowInt(row, "seq"));
        }
        return seqs;
    }

    DbRows tavern() { return DBUtil::getInstance()->searchData("select * from jiuguanhero order by seq"); }

    // Daily counters as the day left them.
    void useTheDay() {
        for (int counter : {60, 61, 75, 27, 28, 29, 30, 69, 70, 411}) {
            player_->setMacros(counter, 5);
        }
        player_->setMacros(counter::kTrialAttempts, 0);
        player_->setMacros(counter::kBossHealth, 17);
    }
};

TEST_F(DailyResetTest, ANewGameResetsAtItsFirstPassAndThenAtEachLocalMidnight) {
    runSceneWithTick();
    play(1);
    EXPECT_EQ(player_->getMacrosCount(counter::kNextDailyReset), kMidnight);
    EXPECT_EQ(player_->getMacrosCount(counter::kTrialAttempts), 3);
    EXPECT_EQ(player_->getMacrosCount(counter::kBossHealth), 1000000);
    // A new game's tavern is filled before tutorial step 21, its first candidate fixed.
    const DbRows first = tavern();
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(rowInt(first[0], "id"), 2);
    EXPECT_EQ(rowInt(first[0], "gold"), 300);
    EXPECT_EQ(player_->getItemVector(itemtype::kMarketOffer).size(), 6u);
    // The resource-point offer follows at the next pass (offline earnings are settled).
    play(1);
    EXPECT_EQ(DBUtil::getInstance()->searchData("select * from ziyuandian where isowning = 0").size(), 6u);

    useTheDay();
    clock_.advance(kMidnight - 2 - now());
    play(1);  // one second before midnight
    EXPECT_EQ(player_->getMacrosCount(counter::kMarketRefreshes), 5);
    play(1);  // midnight
    for (int counter : {60, 61, 75, 27, 28, 29, 30, 411}) {
        EXPECT_EQ(player_->getMacrosCount(counter), 0) << counter;
    }
    EXPECT_EQ(player_->getMacrosCount(counter::kTrialAttempts), 3);
    EXPECT_EQ(player_->getMacrosCount(counter::kBossHealth), 1000000);
    EXPECT_EQ(player_->getMacrosCount(counter::kNextDailyReset), kMidnight + 86400);
    // Wishes and sweeps only reset with their buildings.
    EXPECT_EQ(player_->getMacrosCount(counter::kWishesToday), 5);
    EXPECT_EQ(player_->getMacrosCount(counter::kEternalSweepsToday), 5);
    // Before tutorial step 21 the tavern stays as it is.
    EXPECT_EQ(tavern(), first);
}

TEST_F(DailyResetTest, LaterFeaturesAreResetOnceTheyExist) {
    player_->setItemCount(itemtype::kBuildingLevel, 30, 1);
    player_->setItemCount(itemtype::kBuildingLevel, 31, 1);
    player_->finishLead(21);
    player_->unlockMap(16);
    player_->unlockMap(19);
    DBUtil* db = DBUtil::getInstance();
    db->insertData("insert into judian(mapid, x, y, status) values(19, 1, 1, 2)");
    db->insertData("insert into judian(mapid, x, y, status) values(18, 1, 1, 2)");
    for (int slot = 1; slot <= 6; ++slot) {
        player_->setItemCount(itemtype::kFieldTavernSlot, slot, 0);
    }
    player_->setMacros(counter::kNextDailyReset, kMidnight);
    player_->refreshJiuguanHero(6, false);
    const DbRows before = tavern();
    useTheDay();

    clock_.advance(kMidnight - now());
    runDailyReset();
    EXPECT_EQ(player_->getMacrosCount(counter::kWishesToday), 0);
    EXPECT_EQ(player_->getMacrosCount(counter::kEternalSweepsToday), 0);
    EXPECT_EQ(db->searchData("select * from judian where mapid = 19").size(), 0u);
    EXPECT_EQ(db->searchData("select * from judian where mapid = 18").size(), 1u);
    EXPECT_NE(tavern(), before);
    EXPECT_EQ(tavern().size(), 6u);
    // Three to six field-camp heroes, in the first slots.
    int filled = 0;
    for (int slot = 1; slot <= 6; ++slot) {
        const int hero = player_->getItemCount(itemtype::kFieldTavernSlot, slot);
        if (hero != 0) {
            EXPECT_EQ(filled, slot - 1) << "slot " << slot;
            EXPECT_GE(hero, 1);
            EXPECT_LE(hero, 75);
            ++filled;
        }
    }
    EXPECT_GE(filled, 3);
    EXPECT_LE(filled, 6);
    EXPECT_TRUE(player_->ziyuandianRefreshPending);
}

TEST_F(DailyResetTest, PointsRemovedByTheRedrawStopPaying) {
    player_->setMacros(counter::kNextDailyReset, kMidnight);
    ownPoint(5, now());  // goods 11, 25 a payout, held 24 h: past midnight
    runSceneWithTick();
    play(31);
    ASSERT_EQ(goods(11), 25);
    clock_.advance(kMidnight - now());
    play(2);  // one last payout and the reset, then the redraw of the offer
    ASSERT_EQ(goods(11), 50);
    EXPECT_EQ(DBUtil::getInstance()->searchData("select * from ziyuandian where isowning = 1").size(), 0u);
    EXPECT_TRUE(getOwningKuang().empty());
    play(60);
    EXPECT_EQ(goods(11), 50);
}

TEST_F(DailyResetTest, IsDueWhenNeverRunOrAtTheStoredMidnight) {
    player_->setMacros(counter::kNextDailyReset, 0);
    EXPECT_TRUE(isDailyResetDue(now()));
    player_->setMacros(counter::kNextDailyReset, kMidnight);
    EXPECT_FALSE(isDailyResetDue(kMidnight - 1));
    EXPECT_TRUE(isDailyResetDue(kMidnight));
}

}  // namespace
