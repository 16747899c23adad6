// Red envelopes and the festival window: the exchange, the built-in event and the server's window.
#include <gtest/gtest.h>

#include "TradeTest.h"
#include "net/HongbaoWindow.h"
#include "save/JieriData.h"
#include "trade/HongbaoRules.h"

namespace trade_test {
namespace {

using HongbaoTest = TradeTest;

// Each test sets the stock, runs a rule and compares what is left, using newCommits() as a meter:
// a call whose result is dropped moves the baseline, and the next one gives the commits since. The
// envelope tests cover the exchange and the hours in which the event is open. The festival tests
// pass text joined with & to setHuodongConfig() and look at both the stored rows and the values
// read back.
TEST_F(HongbaoTest, EachOptionTakesItsEnvelopesAndGrantsItsBundleInOneTransaction) {
    struct Case {
        int option;
        int cost;
        int gold;
        int gems;
        int materials;
        int pieces;
    };
    // Option 1, for example, starts with 7 envelopes, takes 5 and leaves 2, with 18888 gold
    // granted and the other stocks unchanged.
    for (const Case& c : {Case{0, 1, 0, 0, 100, 0}, Case{1, 5, 18888, 0, 0, 0}, Case{2, 10, 0, 88, 0, 0},
                          Case{3, 20, 0, 288, 0, 0}, Case{4, 30, 0, 0, 0, 12}, Case{5, 40, 0, 0, 0, 24},
                          Case{6, 50, 0, 588, 0, 0}}) {
        SCOPED_TRACE(c.option);
        setGoods(goods::kRedEnvelope, c.cost + 2);
        setGoods(goods::kGold, 0);
        setGoods(goods::kGems, 0);
        for (int id = 10; id <= 14; ++id) setGoods(id, 0);
        // Pieces from earlier options stay in the save, so only the increase is compared.
        const int pieces = static_cast<int>(player_->getAllEquips().size());
        newCommits();
        EXPECT_TRUE(fafangHongbao(c.option));
        EXPECT_EQ(newCommits(), 1);
        EXPECT_EQ(goods(goods::kRedEnvelope), 2);
        EXPECT_EQ(gold(), c.gold);
        EXPECT_EQ(gems(), c.gems);
        for (int id = 10; id <= 14; ++id) EXPECT_EQ(goods(id), c.materials) << id;
        EXPECT_EQ(static_cast<int>(player_->getAllEquips().size()) - pieces, c.pieces);
    }
}

TEST_F(HongbaoTest, TooFewEnvelopesOrNoSuchOptionGrantNothing) {
    // One short of the 50 that option 6 costs, so 6 fails on stock while 7 and -1 fail as unknown
    // options.
    setGoods(goods::kRedEnvelope, 49);
    setGoods(goods::kGems, 0);
    for (int option : {6, 7, -1}) {
        newCommits();
        EXPECT_FALSE(fafangHongbao(option)) << option;
        EXPECT_EQ(newCommits(), 0);
    }
    EXPECT_EQ(goods(goods::kRedEnvelope), 49);
    EXPECT_EQ(gems(), 0);
}

TEST_F(HongbaoTest, ATestAccountSeesTheEventAtAnyTime) {
    struct Case {
        bool tester;
        int now;
        bool open;
    };
    // Both ends are exclusive for an ordinary account: closed at kHongbaoStart, open one second
    // later, and closed again at kHongbaoEnd.
    for (const Case& c : {Case{true, 0, true}, Case{true, 1700000000, true}, Case{false, 1700000000, false},
                          Case{false, kHongbaoStart, false}, Case{false, kHongbaoStart + 1, true},
                          Case{false, kHongbaoEnd - 1, true}, Case{false, kHongbaoEnd, false}, Case{false, 0, false}}) {
        EXPECT_EQ(isHongbaoWindowOpen(c.tester, c.now), c.open) << c.tester << " at " << c.now;
    }
    EXPECT_EQ(hongbaoActivity(true).starttime, 0);
    EXPECT_EQ(hongbaoActivity(false).starttime, kHongbaoStart);
    EXPECT_EQ(hongbaoActivity(true).type, JieriData::kTopUpEvent);
    EXPECT_FALSE(isHongbaoAvaible());  // an ordinary account, years later
}

using FestivalTest = TradeTest;

// Reads the table itself, because getJieriActivityData() returns zeros when no row exists and
// would not show that the table is empty.
DbRows activityRows() {
    return DBUtil::getInstance()->searchData("select * from jieriactivity");
}

TEST_F(FestivalTest, ALoginReplyWithoutFestivalTextLeavesTheWindowEmpty) {
    // The third field is the gem addition and the last two are the start and end times. Storing a
    // window first makes the empty table below prove a removal.
    player_->setHuodongConfig("3&0&20&1600000000&1800000000");
    EXPECT_EQ(player_->getJieriActivityData().gemaddition, 20);
    player_->setHuodongConfig("");
    EXPECT_TRUE(activityRows().empty());
    const JieriData none = player_->getJieriActivityData();
    EXPECT_EQ(none.type, 0);
    EXPECT_EQ(none.discount, 0);
    EXPECT_EQ(none.gemaddition, 0);
    EXPECT_EQ(none.starttime, 0);
    EXPECT_EQ(none.endtime, 0);
}

TEST_F(FestivalTest, AMalformedOrReversedWindowIsLoggedAndTheOldOneStays) {
    player_->setHuodongConfig("3&0&20&1600000000&1800000000");
    // In order: a field that is not a number, an empty field, a start after the end, and an end
    // beyond the 32-bit limit of 2147483647.
    for (const char* text : {"3&0&x&1600000000&1800000000", "3&&20&1&2", "3&0&20&1800000000&1600000000",
                             "3&0&20&1600000000&99999999999"}) {
        SCOPED_TRACE(text);
        // Cleared for each text, so a line logged for the previous one cannot satisfy the check.
        driver_->clearLog();
        player_->setHuodongConfig(text);
        EXPECT_TRUE(logged("Festival window"));
        const DbRows rows = activityRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rowInt(rows[0], "starttime"), 1600000000);
        EXPECT_EQ(player_->getJieriActivityData().gemaddition, 20);
    }
}

}  // namespace
}  // namespace trade_test
