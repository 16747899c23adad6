// The warehouse's sales: unit values, one good or piece at a time, and pieces in bulk by rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "TradeTest.h"
#include "trade/SaleRules.h"

namespace trade_test {
namespace {

// Checks what the warehouse pays, from the value of one unit up to a bulk sale. saleGold turns a
// unit value, as itemUnitValue and equipUnitValue give it, into gold; bulkSellPieces chooses the
// piece ids that bulkSellGold prices and bulkSell sells. Sales are also checked against the save:
// one commit for a sale, however many pieces it takes, and none for a refusal.
class SaleTest : public TradeTest {
protected:
    // A store piece with the given values.
    int storePiece(int item, int quality, int goldPrice, int gemPrice) {
        // The drawn prices are overwritten so that tests can name the exact gold they expect.
        // Passing true to addEquip puts the piece in the store, where it can be sold, and the id
        // returned is the one sellToWarehouse takes.
        EquipData piece = player_->createRandomEquip(item, quality);
        piece.gold = goldPrice;
        piece.gem = gemPrice;
        piece.level = quality;
        return player_->addEquip(piece, true);
    }
};

TEST_F(SaleTest, AUnitWorth7SellsFor1AndOneWorth40For10) {
    struct Case {
        int quantity;
        int unitValue;
        int gold;
    };
    // A unit pays a quarter of its value, rounded down but at least 1, and the quantity multiplies
    // afterwards: 5 x 7 gives 5, not 35 / 4 = 8. A value of 0 still pays 1 each.
    for (const Case& c : {Case{1, 7, 1}, Case{5, 7, 5}, Case{1, 8, 2}, Case{3, 40, 30}, Case{0, 40, 0}, Case{2, 0, 2}}) {
        EXPECT_EQ(saleGold(c.quantity, c.unitValue), c.gold) << c.quantity << " x " << c.unitValue;
    }
    // Goods: 100 gold for 10 of goods 3; 10 gems for 5 of goods 117; 20 gems for one skill book;
    // goods 7 are not sold by the market.
    struct ItemCase {
        int item;
        int value;
    };
    // Ten gems for 5 make 2 gems each and a value of 40, so a gem counts 20 here. Goods the market
    // does not sell are worth 0.
    for (const ItemCase& c : {ItemCase{3, 10}, ItemCase{117, 40}, ItemCase{118, 400}, ItemCase{7, 0}, ItemCase{999, 0}}) {
        EXPECT_EQ(itemUnitValue(c.item), c.value) << c.item;
    }
    EquipData piece;
    piece.gold = 7;
    EXPECT_EQ(equipUnitValue(piece), 7);
    piece.gem = 2;
    // The gem price replaces the gold price instead of adding to it, and a gem counts 80 for a
    // piece: 2 x 80 = 160, with the 7 gold ignored.
    EXPECT_EQ(equipUnitValue(piece), 160);
}

TEST_F(SaleTest, SellingTakesTheGoodsOrThePieceAndPaysInOneTransaction) {
    setGoods(117, 10);
    const int cheap = storePiece(16, 1, 7, 0);
    const int dear = storePiece(16, 3, 0, 1);
    struct Case {
        bool isEquip;
        int id;
        int quantity;
        int gold;
    };
    for (const Case& c : {Case{false, 117, 4, 40}, Case{true, cheap, 1, 1}, Case{true, dear, 1, 20}}) {
        SCOPED_TRACE(c.id);
        const int before = gold();
        newCommits();
        EXPECT_EQ(sellToWarehouse(c.isEquip, c.id, c.quantity), c.gold);
        EXPECT_EQ(newCommits(), 1);
        EXPECT_EQ(gold() - before, c.gold);
        if (c.isEquip) {
            // A seq of 0 is how getEquipData reports that the piece no longer exists.
            EXPECT_EQ(player_->getEquipData(c.id).seq, 0);
        }
    }
    EXPECT_EQ(goods(117), 6);
}

TEST_F(SaleTest, SellingMoreThanIsHeldOrWhatIsNotInTheStorePaysNothing) {
    setGoods(117, 3);
    setGoods(goods::kGold, 50);
    const int worn = player_->addEquip(player_->createRandomEquip(16, 1), false);
    struct Case {
        bool isEquip;
        int id;
        int quantity;
        const char* logged;
    };
    // Asking for 4 with 3 held sells nothing at all, not the 3 that are there. A null text means
    // that the log is not checked.
    for (const Case& c : {Case{false, 117, 4, "4 of good 117 asked, 3 held"}, Case{false, 117, 0, nullptr},
                          Case{false, 999, 1, "good 999 cannot be sold"}, Case{false, goods::kGems, 1, "good 2"},
                          Case{true, worn, 1, "no store piece"}, Case{true, 4242, 1, "no store piece 4242"}}) {
        SCOPED_TRACE(c.id);
        driver_->clearLog();
        newCommits();
        EXPECT_EQ(sellToWarehouse(c.isEquip, c.id, c.quantity), 0);
        EXPECT_EQ(newCommits(), 0);
        if (c.logged != nullptr) {
            EXPECT_TRUE(logged(c.logged)) << c.logged;
        }
    }
    EXPECT_EQ(goods(117), 3);
    EXPECT_EQ(gold(), 50);
    EXPECT_NE(player_->getEquipData(worn).seq, 0);
}

TEST_F(SaleTest, BulkRulesChooseTheirPiecesAndSellThemTogether) {
    const int plain = storePiece(16, 2, 400, 0);     // unenhanced, low quality, no set
    const int enhanced = storePiece(201, 3, 800, 0);  // enhanced set piece of quality 3
    player_->setItemCount(itemtype::kEnhanceLevel, enhanced, 1);
    const int fine = storePiece(202, 5, 0, 2);  // unenhanced set piece, gem price
    const int strong = storePiece(17, 4, 100, 0);
    player_->setItemCount(itemtype::kEnhanceLevel, strong, 2);
    player_->addEquip(player_->createRandomEquip(18, 1), false);  // worn or offered: never sold

    struct Case {
        BulkSellRule rule;
        std::vector<int> pieces;
        int gold;
    };
    const Case cases[] = {
        {BulkSellRule::kUnenhanced, {plain, fine}, 100 + 40},
        {BulkSellRule::kLowQuality, {plain, enhanced}, 100 + 200},
        {BulkSellRule::kNoSet, {plain, strong}, 100 + 25},
        {BulkSellRule::kAll, {plain, enhanced, fine, strong}, 100 + 200 + 40 + 25},
    };
    for (const Case& c : cases) {
        std::vector<int> chosen = bulkSellPieces(c.rule);
        // The expected lists name the pieces in the order they were stored, so this relies on ids
        // that rise with each piece added.
        std::sort(chosen.begin(), chosen.end());
        EXPECT_EQ(chosen, c.pieces) << static_cast<int>(c.rule);
        EXPECT_EQ(bulkSellGold(chosen), c.gold) << static_cast<int>(c.rule);
    }
    setGoods(goods::kGold, 0);
    newCommits();
    // The piece plain pays 400 / 4 = 100 and strong 100 / 4 = 25; both leave in a single commit.
    EXPECT_EQ(bulkSell(bulkSellPieces(BulkSellRule::kNoSet)), 125);
    EXPECT_EQ(newCommits(), 1);
    EXPECT_EQ(gold(), 125);
    EXPECT_EQ(bulkSellPieces(BulkSellRule::kAll), (std::vector<int>{enhanced, fine}));
    EXPECT_EQ(bulkSell({}), 0);
}

}  // namespace
}  // namespace trade_test
