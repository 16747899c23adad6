// What the market's buttons do to the save: redrawing the six lots for gold or gems, and buying
// one lot.
#pragma once

#include <string>

enum class MarketPayment { kGold, kGems };

inline constexpr int kMarketReviewDailyRefreshes = 20;

// Today's price of the next redraw: (redraws today + 1) x 1000 gold or x 10 gems.
int marketRefreshPrice(MarketPayment payment);
// Redraws left today in review mode (20 a day per payment).
int marketRefreshesLeft(MarketPayment payment);
// Pays, counts and redraws (the gold redraw without set pieces), in one transaction. False, with
// the player told why, when review mode's daily limit is reached or the stock is short.
bool refreshMarket(MarketPayment payment);

// A price raised by the market assistants' percent: 0 for price <= 0, else the whole part of
// price x (percent / 100 + 1), at least 1.
int getRealPrice(int price, bool gold);

// One lot as the market offers it: a good (id > 0, `count` per purchase) or the piece -id.
struct MarketLot {
    int lotId = 0;
    int itemId = 0;  // the good, or the piece's equipment item
    int count = 0;   // units one purchase gives
    bool gold = true;
    int price = 0;  // 0: the lot has no price
    bool valid = false;
};
// The lot's item and price; not valid (logged once) when its good, piece or item is not in the
// tables or the save.
MarketLot describeLot(int lotId);

enum class LotPurchase { kBought, kNoLot, kNoPrice, kShort };
// Pays the lot's price and grants it (the piece joins the store), takes it off the market and
// counts the purchase, in one transaction. kShort has shown the stock check's message; kNoPrice
// has shown "data error!"; kNoLot logged why.
LotPurchase buyMarketLot(int lotId);
