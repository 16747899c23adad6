/*
 * Prices and carries out a redraw of the offered points, with separate daily counters for gold and
 * gems. The counter drives both the price and the remaining count, and it rises in the same
 * transaction that takes the payment and replaces the offer.
 */
#include "resources/ZiyuanRedraw.h"

#include "save/GameSwitches.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"

namespace {

constexpr int kGoldPerRedraw = 1000;
constexpr int kGemsPerRedraw = 10;
constexpr const char* kGemReason = "刷新矿场";
constexpr const char* kDailyLimitText = "每日刷新次数最多20次\n请明天再刷新";

int counterOf(RedrawPayment payment) {
    return payment == RedrawPayment::kGold ? counter::kPointGoldRefreshes : counter::kPointGemRefreshes;
}

int redrawsToday(RedrawPayment payment) {
    return PlayData::data()->getMacrosCount(counterOf(payment));
}

}  // namespace

int redrawPrice(RedrawPayment payment) {
    const int each = payment == RedrawPayment::kGold ? kGoldPerRedraw : kGemsPerRedraw;
    // After two gold redraws the next costs 1000 x 3 = 3000, while the gem price is unaffected.
    return each * (redrawsToday(payment) + 1);
}

int redrawsLeft(RedrawPayment payment) {
    // This can fall below zero outside review mode, where redraws are not limited.
    return kReviewDailyRedraws - redrawsToday(payment);
}

bool redrawZiyuandian(RedrawPayment payment) {
    if (isBanhaoReviewing() && redrawsToday(payment) >= kReviewDailyRedraws) {
        showStringCenter(kDailyLimitText);
        return false;
    }
    const bool gold = payment == RedrawPayment::kGold;
    const int currency = gold ? goods::kGold : goods::kGems;
    // The price is fixed before the transaction, since raising the counter inside it would change
    // what redrawPrice returns.
    const int price = redrawPrice(payment);
    if (!itemCountCheck(currency, price)) {
        return false;
    }
    PlayData* player = PlayData::data();
    return player->transact([&] {
        player->addItem(itemtype::kGoods, currency, -price, gold ? nullptr : kGemReason);
        player->addMacros(counterOf(payment), 1);
        player->refreshZiyuandian(gold);
        player->chongzhiKuangChangData();
        return true;
    });
}
