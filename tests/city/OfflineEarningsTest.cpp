// Offline earnings: the periods owed for the time away, the cap, and when settlement happens.
#include <gtest/gtest.h>

#include "city/MainScene.h"
#include "city/OfflineEarnings.h"
#include "EconomyTestSupport.h"
#include "save/SaveIds.h"

namespace {

using economy_test::kStart;

// Gives every test the same three producers, so expected gains are whole periods times a fixed
// amount. The hall pays every 15 s, the workshop every 20 s and the resource point every 30 s.
class OfflineEarningsTest : public economy_test::EconomyTest {
protected:
    // Hall at level 1 (10 gold), workshop 11 with 3 workers (6 of goods 3), resource point 1
    // (kind 1: 5 of goods 12, held 2 h) owned from now; last seen now.
    void SetUp() override {
        // The base set-up has to come first, because it launches the game and assigns player_.
        EconomyTest::SetUp();
        player_->setItemCount(itemtype::kBuildingLevel, 11, 1);
        player_->setItemCount(itemtype::kWorkers, 11, 3);
        ownPoint(1, now());
        player_->setMacros(counter::kLastSeen, now());
    }

    // Moves the clock but leaves the last-seen time alone, and clears the settled flag so that the
    // next getLixianThins() call treats the difference as time away.
    void away(int seconds) {
        clock_.advance(seconds);
        player_->offlineSettled = false;
    }

    // Goods that did not change are left out, so an empty map means nothing was paid. The argument
    // must come from stock(), since at() throws on a missing key.
    std::map<int, int> gained(const std::map<int, int>& before) const {
        std::map<int, int> delta;
        for (int goods : {1, 3, 10, 12}) {
            const int change = this->goods(goods) - before.at(goods);
            if (change != 0) {
                delta[goods] = change;
            }
        }
        return delta;
    }

    std::map<int, int> stock() const { return {{1, goods(1)}, {3, goods(3)}, {10, goods(10)}, {12, goods(12)}}; }
};

TEST_F(OfflineEarningsTest, PeriodsAreCountedPerProducer) {
    struct Case {
        int away;
        std::vector<std::pair<int, int>> gains;  // (goods, amount) in granting order
    };
    // Unfinished periods pay nothing: 59 s holds three hall periods (30), two workshop periods
    // (12) and one resource-point period (5). The vectors also fix the order hall, workshop,
    // resource point.
    const Case cases[] = {
        {14, {}},
        {15, {{1, 10}}},
        {20, {{1, 10}, {3, 6}}},
        {30, {{1, 20}, {3, 6}, {12, 5}}},
        {59, {{1, 30}, {3, 12}, {12, 5}}},
        {-100, {}},  // the clock went backwards
        {-14, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> gains;
        for (const OfflineGain& gain : offlineGains(c.away)) {
            gains.emplace_back(gain.goods, gain.amount);
        }
        EXPECT_EQ(gains, c.gains) << "away " << c.away;
    }
}

TEST_F(OfflineEarningsTest, TenHoursAwayWithAOneHourCapPayOneHour) {
    const auto before = stock();
    away(10 * 3600);
    MainScene::getLixianThins();
    // 240 hall, 180 workshop and 120 resource-point periods.
    EXPECT_EQ(gained(before), (std::map<int, int>{{1, 2400}, {3, 1080}, {12, 600}}));
    EXPECT_TRUE(player_->offlineSettled);
    // The last-seen time jumps to now and not just by the hour that was paid, so the nine hours
    // above the cap are not owed later.
    EXPECT_EQ(player_->getMacrosCount(counter::kLastSeen), now());
    // The gains appear in granting order between the fixed lines, and the number after L254 is the
    // cap in hours.
    const std::vector<std::string> expected = {"L252", "L253", "金币+2400", "木材+1080", "硫磺+600", "L254 1", "L255"};
    EXPECT_EQ(tips(), expected);
}

TEST_F(OfflineEarningsTest, AssistantBonusesAndTheCapAreApplied) {
    // A cap above the ten hours away lets all 36000 s count, which makes 2400, 1800 and 1200
    // periods.
    player_->setMacros(counter::kOfflineCapHours, 24);
    player_->neizhengBonus = 5;
    // The array is indexed by goods id minus 10, so goods 12 uses entry 2. Bonuses are added to
    // each payout: the hall pays 10 + 5 and the point 5 + 1, while the workshop stays at 6.
    player_->kuangBonus[12 - 10] = 1;
    const auto before = stock();
    away(10 * 3600);
    MainScene::getLixianThins();
    // The point's hold ended after 2 h, but it pays for the whole time away.
    EXPECT_EQ(gained(before), (std::map<int, int>{{1, 2400 * 15}, {3, 1800 * 6}, {12, 1200 * 6}}));
    EXPECT_EQ(tips().at(5), "L254 24");
}

// Waiting for a whole period instead would pay again the time the running city pays meanwhile.
TEST_F(OfflineEarningsTest, LessThanOneHallPeriodSettlesWithNothing) {
    const auto before = stock();
    away(14);
    MainScene::getLixianThins();
    EXPECT_TRUE(player_->offlineSettled);
    EXPECT_EQ(gained(before), (std::map<int, int>{}));
    EXPECT_EQ(player_->getMacrosCount(counter::kLastSeen), now());
    // A settlement without gains shows no tips at all, not even the opening and closing lines.
    EXPECT_TRUE(tips().empty());
}

TEST_F(OfflineEarningsTest, AClockBeforeTheLastSeenTimeWaitsUntilItHasPassedIt) {
    player_->setMacros(counter::kLastSeen, now() + 100);
    player_->offlineSettled = false;
    const auto before = stock();
    MainScene::getLixianThins();
    EXPECT_FALSE(player_->offlineSettled);
    clock_.advance(99);
    MainScene::getLixianThins();
    EXPECT_FALSE(player_->offlineSettled);
    // The clock was one second short of the last-seen time, so 16 s more puts it 15 s past: one
    // hall period, and too little for the workshop.
    clock_.advance(16);
    MainScene::getLixianThins();
    EXPECT_TRUE(player_->offlineSettled);
    EXPECT_EQ(gained(before), (std::map<int, int>{{1, 10}}));
}

TEST_F(OfflineEarningsTest, NothingIsSettledWhileTheTimeIsUnknown) {
    away(3600);
    loseTime();
    const auto before = stock();
    MainScene::getLixianThins();
    EXPECT_FALSE(player_->offlineSettled);
    EXPECT_EQ(gained(before), (std::map<int, int>{}));
}

TEST_F(OfflineEarningsTest, TheFirstRunOnlyStartsTheLastSeenTime) {
    // Zero stands for a save that has never been seen. Read as a real time it would look like an
    // enormous absence and pay up to the cap.
    player_->setMacros(counter::kLastSeen, 0);
    player_->offlineSettled = false;
    const auto before = stock();
    MainScene::getLixianThins();
    EXPECT_TRUE(player_->offlineSettled);
    EXPECT_EQ(player_->getMacrosCount(counter::kLastSeen), now());
    EXPECT_EQ(gained(before), (std::map<int, int>{}));
}

TEST_F(OfflineEarningsTest, ARestartSettlesBeforeTheTickRuns) {
    away(90);
    resetCastleLoop();
    player_ = relaunch();
    ASSERT_EQ(player_->getMacrosCount(counter::kLaunchCount), 2);
    // Taken after the relaunch and before the loop starts. No play() follows and the clock stands
    // still, so any gain comes from the settlement of the 90 s away.
    const auto before = stock();
    runSceneWithTick();
    // 6 hall, 4 workshop and 3 resource-point periods, settled by startGameLoop itself.
    EXPECT_EQ(gained(before), (std::map<int, int>{{1, 60}, {3, 24}, {12, 15}}));
    EXPECT_TRUE(player_->offlineSettled);
}

}  // namespace
