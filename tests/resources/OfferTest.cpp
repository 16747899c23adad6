// The offer of six resource points: the reference map and level filter, redraws with their
// prices, counters and review-mode limit, and the replacement of the whole offer.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "city/DailyReset.h"
#include "city/EconomyTestSupport.h"
#include "resources/Kuangchang.h"
#include "resources/ZiyuanRedraw.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "support/LogCommits.h"
#include "support/Toasts.h"

namespace {

// Reads the current offer and opens maps for the tests below. Passing -1 to the point methods
// means the whole offer, not one point.
class OfferTest : public economy_test::EconomyTest {
protected:
    std::multiset<int> offeredIds() {
        // A multiset, because an offer can hold the same point more than once: six places filled
        // from ids 1 to 3 have to repeat some.
        std::multiset<int> ids;
        for (const DbRow& row : player_->getZiyuandianVector(-1)) ids.insert(rowInt(row, "id"));
        return ids;
    }
    std::vector<int> offeredSeqs() {
        std::vector<int> seqs;
        for (const DbRow& row : player_->getZiyuandianVector(-1)) seqs.push_back(rowInt(row, "seq"));
        return seqs;
    }
    int ownedRows() {
        // Asks the table itself, so it can be set against getOwningKuang.
        return static_cast<int>(
            DBUtil::getInstance()->searchData("select * from ziyuandian where isowning = 1").size());
    }
    void openMaps(int last) {
        // Only opens maps and closes none, so a table of cases on one save has to list its last
        // maps in rising order.
        for (int map = 1; map <= last; ++map) player_->setItemCount(itemtype::kMapOpen, map, 1);
    }
};

// The two middle cases share the same maps and differ only in the flag, which shows the level
// filter by itself: point 4, of level 3, is offered without it and left out with it.
TEST_F(OfferTest, DrawsFromTheReferenceMapAndTheLevelFilter) {
    // Fixture points: id = map id; levels 1, 1, 2, 3, 5.
    struct Case {
        int lastOpenMap;
        bool lowLevelOnly;
        std::set<int> allowed;
        // The highest id allowed in the case; seeing it shows that the range really reaches that
        // far and is not merely kept within bounds.
        int mustAppear;  // 0: none
    };
    const Case cases[] = {
        {2, false, {1, 2, 3}, 3},         // maps 1 and 2 open: up to map 3
        {4, true, {1, 2, 3}, 3},          // a gold redraw: levels 1 and 2 only
        {4, false, {1, 2, 3, 4}, 4},      // a gem redraw can offer level 3
        {13, false, {1, 2, 3, 4, 5}, 5},  // up to map 13
    };
    for (const Case& c : cases) {
        player_->clearZiyuandian(-1);
        openMaps(c.lastOpenMap);
        std::multiset<int> seen;
        // Draws are random, so one offer proves little. Twenty give 120 points; if five ids were
        // equally likely, one of them would be missing with a chance of about 2 in 10^12.
        for (int draw = 0; draw < 20; ++draw) {
            player_->refreshZiyuandian(c.lowLevelOnly);
            const std::multiset<int> ids = offeredIds();
            ASSERT_EQ(ids.size(), 6u) << c.lastOpenMap;
            seen.insert(ids.begin(), ids.end());
        }
        for (int id : seen) EXPECT_TRUE(c.allowed.count(id)) << "map " << c.lastOpenMap << " offered " << id;
        EXPECT_GT(seen.count(c.mustAppear), 0u) << c.lastOpenMap;
    }
}

// Gold and gem prices climb separately: the third gold redraw costs 3000 although a gem redraw
// came in between, and the second gem redraw costs 20.
TEST_F(OfferTest, RedrawPricesAndCountersThroughADayAndAcrossTheReset) {
    player_->setItemCount(itemtype::kGoods, goods::kGold, 100000);
    player_->setItemCount(itemtype::kGoods, goods::kGems, 1000);
    struct Step {
        RedrawPayment payment;
        int paid;
    };
    const Step day[] = {{RedrawPayment::kGold, 1000},
                        {RedrawPayment::kGold, 2000},
                        {RedrawPayment::kGems, 10},
                        {RedrawPayment::kGold, 3000},
                        {RedrawPayment::kGems, 20}};
    for (const Step& step : day) {
        const bool gold = step.payment == RedrawPayment::kGold;
        const int currency = gold ? goods::kGold : goods::kGems;
        const int before = goods(currency);
        // The price has to be asked before the redraw, since paying raises it for the next one.
        EXPECT_EQ(redrawPrice(step.payment), step.paid);
        EXPECT_TRUE(redrawZiyuandian(step.payment));
        EXPECT_EQ(before - goods(currency), step.paid);
    }
    EXPECT_EQ(player_->getMacrosCount(counter::kPointGoldRefreshes), 3);
    EXPECT_EQ(player_->getMacrosCount(counter::kPointGemRefreshes), 2);
    // 20 redraws a day less the 3 paid with gold; the gem redraws do not use these up.
    EXPECT_EQ(redrawsLeft(RedrawPayment::kGold), 17);
    // The daily reset sets both counts back, so both prices return to their first step.
    runDailyReset();
    EXPECT_EQ(redrawPrice(RedrawPayment::kGold), 1000);
    EXPECT_EQ(redrawPrice(RedrawPayment::kGems), 10);
}

// A redraw can be refused for the day's limit or for lack of gold; in both cases the gold and the
// counter stay as they were.
TEST_F(OfferTest, AShortStockOrReviewModesTwentyFirstRedrawChangesNothing) {
    runScene();  // the notices need one
    player_->refreshZiyuandian(false);
    const std::vector<int> offer = offeredSeqs();
    struct Case {
        const char* review;
        int gold;
        int done;
        bool redrawn;
        const char* notice;
    };
    const Case cases[] = {
        {"yes", 1000000, 20, false, "每日刷新次数最多20次\n请明天再刷新"},
        {"no", 1000000, 20, true, nullptr},  // no limit out of review
        {"no", 999, 0, false, nullptr},      // the shortage notice of the stock check
    };
    for (const Case& c : cases) {
        player_->setSystemConfig(2, std::string("banhaoReviewing&") + c.review);
        player_->setItemCount(itemtype::kGoods, goods::kGold, c.gold);
        player_->setMacros(counter::kPointGoldRefreshes, c.done);
        const std::vector<std::string> before = test_support::shownToasts();
        EXPECT_EQ(redrawZiyuandian(RedrawPayment::kGold), c.redrawn) << c.review << c.gold;
        // The price is 1000 times the number of this redraw. With 20 done, the next costs 21000
        // and leaves 979000 of 1000000.
        EXPECT_EQ(goods(goods::kGold), c.redrawn ? c.gold - 1000 * (c.done + 1) : c.gold);
        EXPECT_EQ(player_->getMacrosCount(counter::kPointGoldRefreshes), c.done + (c.redrawn ? 1 : 0));
        if (c.notice != nullptr) {
            ASSERT_FALSE(test_support::shownToasts().empty());
            EXPECT_EQ(test_support::shownToasts().back(), c.notice);
        }
        if (!c.redrawn) {
            EXPECT_EQ(offeredSeqs(), offer);
        }
    }
}

// Runs the same check over every way to a new offer: one point is owned beforehand, and afterwards
// there are six points and none is owned.
TEST_F(OfferTest, TheDailyDrawAndEveryRedrawReplaceTheWholeOfferOwnedPointsIncluded) {
    player_->setItemCount(itemtype::kGoods, goods::kGold, 100000);
    player_->setItemCount(itemtype::kGoods, goods::kGems, 1000);
    // Each draw is a function returning nothing, as ASSERT_TRUE requires. A failed assertion
    // leaves only that function, not the whole test.
    const std::function<void()> draws[] = {
        [&] { player_->refreshZiyuandian(false); },
        [&] { ASSERT_TRUE(redrawZiyuandian(RedrawPayment::kGold)); },
        [&] { ASSERT_TRUE(redrawZiyuandian(RedrawPayment::kGems)); },
        [&] {
            // The daily draw is not called directly: after the reset, a running scene with its
            // tick brings it about.
            runDailyReset();
            runSceneWithTick();
            play(1);
        },
    };
    for (const auto& draw : draws) {
        // Starts each round from a fresh offer, so exactly one point is owned before the draw
        // under test.
        player_->refreshZiyuandian(false);
        const int firstSeq = rowInt(player_->getZiyuandianVector(-1).front(), "seq");
        ASSERT_TRUE(player_->ownZiyuandian(firstSeq));
        ASSERT_EQ(getOwningKuang().size(), 1u);
        draw();
        const DbRows rows = player_->getZiyuandianVector(-1);
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(ownedRows(), 0);
        // Checked next to the table, because owned points must be gone from the player's answer as
        // well as from the rows.
        EXPECT_TRUE(getOwningKuang().empty());
    }
}

TEST_F(OfferTest, ARedrawIsOneTransactionWithItsPaymentAndTheNewOffer) {
    player_->setItemCount(itemtype::kGoods, goods::kGold, 5000);
    player_->refreshZiyuandian(false);
    player_->ownZiyuandian(rowInt(player_->getZiyuandianVector(-1).front(), "seq"));
    // Moves the earlier writes out of the log, so the commits counted below belong to the redraw
    // alone.
    ASSERT_TRUE(DBUtil::getInstance()->checkpoint());
    ASSERT_TRUE(redrawZiyuandian(RedrawPayment::kGold));
    // A single commit means that payment and new offer are saved together: a crash cannot leave
    // the gold spent with the old offer still in place.
    EXPECT_EQ(test_support::logCommits(DBUtil::getInstance()->path()), 1);
    EXPECT_EQ(goods(goods::kGold), 4000);
    EXPECT_EQ(ownedRows(), 0);
}

}  // namespace
