// The wishing pool: the doubling price, the cost taken from the most plentiful goods, and a wish.
#include <gtest/gtest.h>

#include <deque>

#include "TradeTest.h"
#include "trade/WishRules.h"

namespace trade_test {
namespace {

// Every goods stock starts at 0 (a new game holds some).
class WishTest : public TradeTest {
protected:
    void SetUp() override {
        TradeTest::SetUp();
        for (int id = 1; id <= 14; ++id) setGoods(id, 0);
    }
};

// A draw that hands out the given numbers, then zeros.
std::function<uint32_t()> draws(std::deque<uint32_t> numbers) {
    return [numbers]() mutable {
        if (numbers.empty()) return 0u;
        const uint32_t next = numbers.front();
        numbers.pop_front();
        return next;
    };
}

TEST_F(WishTest, TheFirstWishOfTheDayCosts5000AndEveryWishDoublesIt) {
    const int prices[] = {5000, 10000, 20000, 40000, 80000};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(wishPrice(n), prices[n]) << n;
    }
}

TEST_F(WishTest, MaterialsCountTwiceSoThePlentifulGoodsPayFirst) {
    // Goods 10 held 3000 and gold 4000: goods 10 is worth 6000 and comes first.
    setGoods(10, 3000);
    setGoods(goods::kGold, 4000);
    setGoods(goods::kGems, 90000);  // gems never pay
    EXPECT_EQ(goodsValue(10), 6000);
    EXPECT_EQ(goodsValue(goods::kGold), 4000);
    EXPECT_EQ(goodsValue(goods::kGems), 0);
    EXPECT_EQ(getRealCount(10, 6000), 3000);
    EXPECT_EQ(getRealCount(goods::kGold, 6000), 6000);

    // The first draw of each amount keeps the whole price: goods 10 pays 5000 value.
    const WishCost cost = computeWishCost(0, draws({5999, 0, 0}));
    EXPECT_EQ(cost.ids[0], 10);
    EXPECT_EQ(cost.ids[1], goods::kGold);
    EXPECT_EQ(cost.ids[2], 3);  // the lowest id of the value 0
    EXPECT_EQ(cost.price, 5000);
    EXPECT_EQ(cost.amounts[0], 2500);
    EXPECT_EQ(cost.amounts[1], 0);
    EXPECT_EQ(cost.amounts[2], 0);
}

TEST_F(WishTest, ANegativeThirdAmountIsGivenSoTheValuePaidStaysThePrice) {
    setGoods(10, 3000);
    setGoods(goods::kGold, 6000);
    // Gold (the lowest id of the value 6000) pays 1000, goods 10 all its 6000 value: the third goods
    // get the 2000 paid too much.
    const WishCost cost = computeWishCost(0, draws({0, 999, 0, 5999}));
    EXPECT_EQ(cost.ids[0], goods::kGold);
    EXPECT_EQ(cost.ids[1], 10);
    EXPECT_EQ(cost.ids[2], 3);
    EXPECT_EQ(cost.amounts[0], 1000);
    EXPECT_EQ(cost.amounts[1], 3000);
    EXPECT_EQ(cost.amounts[2], -2000);

    newCommits();
    const WishResult result = makeWish(cost, WishReward::kGems);
    EXPECT_TRUE(result.done);
    EXPECT_EQ(newCommits(), 1);
    EXPECT_EQ(gold(), 5000);
    EXPECT_EQ(goods(10), 0);
    EXPECT_EQ(goods(3), 2000);
    EXPECT_TRUE(gems() == 10 || gems() == 20 || gems() == 30) << gems();
    EXPECT_EQ(player_->getMacrosCount(counter::kWishesToday), 1);
}

TEST_F(WishTest, WithoutEnoughGoodsNothingIsTakenOrCounted) {
    setGoods(goods::kGold, 3000);
    setGoods(4, 1000);
    const WishCost cost = computeWishCost(0);
    int value = 0;
    for (int i = 0; i < 3; ++i) value += cost.amounts[i] * (cost.ids[i] >= 10 ? 2 : 1);
    EXPECT_GT(value, 4000);
    newCommits();
    EXPECT_FALSE(makeWish(cost, WishReward::kHero).done);
    EXPECT_EQ(newCommits(), 0);
    EXPECT_EQ(gold(), 3000);
    EXPECT_EQ(goods(4), 1000);
    EXPECT_EQ(player_->getMacrosCount(counter::kWishesToday), 0);
}

TEST_F(WishTest, EachRewardKindIsGivenWithItsCost) {
    struct Case {
        WishReward reward;
        bool hero;
        bool piece;
    };
    for (const Case& c : {Case{WishReward::kHero, true, false}, Case{WishReward::kEquip, false, true},
                          Case{WishReward::kGems, false, false}}) {
        setGoods(goods::kGold, 200000);
        const int wishes = player_->getMacrosCount(counter::kWishesToday);
        const WishCost cost = computeWishCost(wishes, draws({}));  // no draw fits: the fallback
        EXPECT_EQ(cost.ids[0], goods::kGold);
        EXPECT_EQ(cost.amounts[0], wishPrice(wishes));
        const WishResult result = makeWish(cost, c.reward);
        ASSERT_TRUE(result.done);
        EXPECT_EQ(gold(), 200000 - wishPrice(wishes));
        EXPECT_EQ(result.heroSeq != 0, c.hero);
        EXPECT_EQ(result.equipSeq != 0, c.piece);
        EXPECT_EQ(player_->getMacrosCount(counter::kWishesToday), wishes + 1);
    }
}

}  // namespace
}  // namespace trade_test
