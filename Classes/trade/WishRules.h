// The wishing pool: a wish costs goods worth (2^n x 5000) value units, n being today's wishes,
// taken from the three most plentiful goods, and gives a random hero, piece or gems.
#pragma once

#include <cstdint>
#include <functional>

// The value price of the next wish after `wishesToday` wishes.
int wishPrice(int wishesToday);
// The value of the stock of goods `id` (1, 3..14): goods 10..14 count twice, the others once; 0
// for gems and any other id.
int goodsValue(int id);
// The lowest goods id (1..14 without gems) whose value is `value`, skipping exclude1 and exclude2
// when they are at least 1; 1 when there is none.
int getWishItemId(int value, int exclude1, int exclude2);
// Units of goods `id` worth `value`: value / 2 for goods 10..14, else value.
int getRealCount(int id, int value);

struct WishCost {
    int ids[3] = {1, 1, 1};
    // Units taken; the third may be negative (units given) so the value paid stays the price.
    int amounts[3] = {};
    int price = 0;
};
// The cost of the next wish, drawn with `draw` (fresh 32-bit numbers).
WishCost computeWishCost(int wishesToday, const std::function<uint32_t()>& draw);
// The same with the game's random source.
WishCost computeWishCost(int wishesToday);

enum class WishReward { kHero = 0, kEquip = 1, kGems = 2 };

struct WishResult {
    bool done = false;
    int heroSeq = 0;
    int equipSeq = 0;
};
// Takes the cost and gives the reward of the kind at a random quality, counting the wish, in one
// transaction; the message is shown after it. Nothing (with itemCountCheckMore's message) when
// the goods are short.
WishResult makeWish(const WishCost& cost, WishReward reward);
