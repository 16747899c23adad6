// The market: the redraws, their prices, and buying a lot.
#include <gtest/gtest.h>

#include <set>

#include "TradeTest.h"
#include "data/DataConfigMgr.h"
#include "trade/MarketRules.h"

namespace trade_test {
namespace {

// Covers the market from drawing lots to selling them. Redraws fill the kMarketOffer items, where
// a positive id is a goods item and a negative one is the negated seq of an equipment piece;
// buyMarketLot() takes the same signed id. The tests set gold and gems first, then compare stock,
// counters and newCommits() after the call, so a purchase or redraw must be a single transaction
// and a refused one must change nothing. Tests of the daily price and limit depend on review mode,
// which leaveReviewMode() switches off.
class MarketTest : public TradeTest {
protected:
    void leaveReviewMode() { player_->setSystemConfig(2, "banhaoReviewing&no"); }

    std::vector<int> lots() {
        std::vector<int> ids;
        for (const DbRow& lot : player_->getItemVector(itemtype::kMarketOffer)) ids.push_back(rowInt(lot, "id"));
        return ids;
    }
};

TEST_F(MarketTest, BasicRedrawsNeverOfferSetPiecesAndTheGemRedrawMayWithLevelsUpToFive) {
    struct Case {
        bool basic;
        bool setPiecesOffered;
        int topLevel;
    };
    for (const Case& c : {Case{true, false, 2}, Case{false, true, 5}}) {
        SCOPED_TRACE(c.basic ? "daily and gold redraw" : "gem redraw");
        bool setPiece = false;
        int topLevel = 0;
        // The draws are random, so 60 rounds of six lots give the rare results a chance to appear:
        // the highest level must be reached, not merely stay within bounds.
        for (int round = 0; round < 60; ++round) {
            player_->refreshShichang(c.basic);
            const std::vector<int> offered = lots();
            // A set drops duplicates, so this requires six different lots.
            EXPECT_EQ(std::set<int>(offered.begin(), offered.end()).size(), 6u);
            for (int id : offered) {
                if (id > 0) continue;
                const EquipData piece = player_->getEquipData(-id);
                const tagTItemCfg* item = DataConfigMgr::GetInstance()->getItemCfg(static_cast<unsigned short>(piece.id));
                ASSERT_NE(item, nullptr);
                setPiece |= item->setId != 0;
                // Set pieces are left out of the level limit.
                if (item->setId == 0) topLevel = std::max(topLevel, piece.level);
            }
        }
        EXPECT_EQ(setPiece, c.setPiecesOffered);
        EXPECT_EQ(topLevel, c.topLevel);
    }
}

TEST_F(MarketTest, EquipmentStillOnOfferIsDeletedByTheNextRedraw) {
    player_->refreshShichang(false);
    std::vector<int> pieces;
    // Ids are collected before the purchase, because the next redraw replaces the offer.
    for (int id : lots()) {
        if (id < 0) pieces.push_back(-id);
    }
    ASSERT_FALSE(pieces.empty());
    const int bought = pieces.front();
    setGoods(goods::kGold, 100000);
    setGoods(goods::kGems, 1000);
    ASSERT_EQ(buyMarketLot(-bought), LotPurchase::kBought);
    player_->refreshShichang(true);
    for (int seq : pieces) {
        // A deleted piece reads back with seq 0, so only the bought one may still have its own.
        EXPECT_EQ(player_->getEquipData(seq).seq != 0, seq == bought) << seq;
    }
}

TEST_F(MarketTest, OutsideReviewModeEveryRedrawOfTheDayCosts1000GoldOr10GemsMore) {
    leaveReviewMode();
    setGoods(goods::kGold, 1000000);
    setGoods(goods::kGems, 10000);
    newCommits();
    // n is the number of redraws already paid for in each currency: the first costs 1000 gold or
    // 10 gems, the 25th 25000 gold or 250 gems. Alternating the payments shows that the two prices
    // rise separately, and 25 goes past the review mode limit of 20.
    for (int n = 0; n < 25; ++n) {
        for (MarketPayment payment : {MarketPayment::kGold, MarketPayment::kGems}) {
            const bool byGold = payment == MarketPayment::kGold;
            const int price = (n + 1) * (byGold ? 1000 : 10);
            EXPECT_EQ(marketRefreshPrice(payment), price) << n;
            const int before = byGold ? gold() : gems();
            ASSERT_TRUE(refreshMarket(payment)) << n;
            EXPECT_EQ(before - (byGold ? gold() : gems()), price) << n;
            // The payment, the count and the new lots share one commit, so an interruption cannot
            // keep one without the others.
            EXPECT_EQ(newCommits(), 1) << n;
        }
    }
    EXPECT_EQ(player_->getMacrosCount(counter::kMarketRefreshes), 25);
    EXPECT_EQ(player_->getMacrosCount(counter::kMarketRefreshes2), 25);
}

TEST_F(MarketTest, InReviewModeTwentyRedrawsADayAndAShortStockPayNothing) {
    setGoods(goods::kGold, 500);
    EXPECT_FALSE(refreshMarket(MarketPayment::kGold));
    EXPECT_EQ(gold(), 500);
    // A refused redraw must not use up one of the day's attempts.
    EXPECT_EQ(player_->getMacrosCount(counter::kMarketRefreshes), 0);

    // Gem redraws have their own counter. With 20 used and plenty of gems, it is the daily limit
    // that refuses.
    player_->setMacros(counter::kMarketRefreshes2, 20);
    setGoods(goods::kGems, 5000);
    EXPECT_EQ(marketRefreshesLeft(MarketPayment::kGems), 0);
    EXPECT_FALSE(refreshMarket(MarketPayment::kGems));
    EXPECT_EQ(gems(), 5000);
}

TEST_F(MarketTest, PricesFollowTheAssistantsPercent) {
    struct Case {
        int price;
        float percent;
        int real;
    };
    // The percent is added to the price, so 100 at -30 gives 70. Prices of zero or less become 0,
    // 3 at 10 percent drops the fraction of 3.3, and 1 at -50 stays 1 instead of becoming free.
    for (const Case& c : {Case{0, 50, 0}, Case{-5, 0, 0}, Case{100, 0, 100}, Case{100, 50, 150}, Case{100, -30, 70},
                          Case{1, -50, 1}, Case{3, 10, 3}}) {
        player_->marketGoldPercent = c.percent;
        EXPECT_EQ(getRealPrice(c.price, true), c.real) << c.price << " at " << c.percent;
    }
}

TEST_F(MarketTest, BuyingALotPaysGrantsAndRemovesItInOneTransaction) {
    // Goods 3 cost 100 gold for 10, goods 117 10 gems for 5; a piece its own gold price.
    const int piece = player_->addEquip(player_->createRandomEquip(16, 2), false);
    // The piece is random, so its price is read instead of written into the table.
    const int pieceGold = player_->getEquipData(piece).gold;
    struct Case {
        int lot;
        int item;
        int count;
        int goldPaid;
        int gemsPaid;
    };
    // Item 0 marks the equipment case, which is checked through the owned pieces instead of a
    // goods count.
    for (const Case& c : {Case{3, 3, 10, 100, 0}, Case{117, 117, 5, 0, 10}, Case{-piece, 0, 1, pieceGold, 0}}) {
        SCOPED_TRACE(c.lot);
        player_->setItemCount(itemtype::kMarketOffer, c.lot, 1);
        setGoods(goods::kGold, 5000);
        setGoods(goods::kGems, 50);
        const int held = c.item != 0 ? goods(c.item) : 0;
        const int purchases = player_->getMacrosCount(counter::kMarketPurchases);
        newCommits();
        EXPECT_EQ(buyMarketLot(c.lot), LotPurchase::kBought);
        EXPECT_EQ(newCommits(), 1);
        EXPECT_EQ(5000 - gold(), c.goldPaid);
        EXPECT_EQ(50 - gems(), c.gemsPaid);
        if (c.item != 0) {
            EXPECT_EQ(goods(c.item) - held, c.count);
        } else {
            // The two lists are added up, so the check holds whichever of them receives the piece.
            EXPECT_EQ(player_->getOwnedEquips(0).size() + player_->getOwnedEquips(1).size(), 1u);
        }
        EXPECT_EQ(player_->getItemCountOnly(itemtype::kMarketOffer, c.lot), 0);
        EXPECT_EQ(player_->getMacrosCount(counter::kMarketPurchases), purchases + 1);
        // Each lot is sold once.
        EXPECT_EQ(buyMarketLot(c.lot), LotPurchase::kNoLot);
    }
}

TEST_F(MarketTest, AShortStockOrALotOutsideTheTablesPaysNothingAndLosesNothing) {
    player_->setItemCount(itemtype::kMarketOffer, 3, 1);
    player_->setItemCount(itemtype::kMarketOffer, 9999, 1);  // no such item
    player_->setItemCount(itemtype::kMarketOffer, -777, 1);  // no such piece
    // One gold short of the 100 that lot 3 costs.
    setGoods(goods::kGold, 99);
    setGoods(3, 0);
    struct Case {
        int lot;
        LotPurchase result;
        const char* logged;
    };
    // A short stock is an ordinary answer and expects no log line, while the three kNoLot cases
    // each log their own reason. Lot 4 was never put on offer.
    for (const Case& c : {Case{3, LotPurchase::kShort, nullptr}, Case{9999, LotPurchase::kNoLot, "Market lot 9999: no such item"},
                          Case{-777, LotPurchase::kNoLot, "Market lot -777: no equipment piece 777"},
                          Case{4, LotPurchase::kNoLot, "Market lot 4 is not on offer"}}) {
        SCOPED_TRACE(c.lot);
        driver_->clearLog();
        newCommits();
        EXPECT_EQ(buyMarketLot(c.lot), c.result);
        EXPECT_EQ(newCommits(), 0);
        EXPECT_EQ(gold(), 99);
        EXPECT_EQ(goods(3), 0);
        if (c.logged != nullptr) {
            EXPECT_TRUE(logged(c.logged));
        }
    }
    // The unknown lot stays on offer after the refusal; only a completed purchase removes one.
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kMarketOffer, 9999), 1);
}

}  // namespace
}  // namespace trade_test
