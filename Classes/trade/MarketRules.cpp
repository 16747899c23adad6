/*
 * Prices, refreshes and sells the market's lots. refreshMarket() and buyMarketLot() share one
 * pattern: check limits and stock first, then make all changes to the save inside one transaction.
 * A lot id carries its kind in its sign, as in the warehouse: negative for a piece by seq,
 * positive for a good. describeLot() turns that id into the item, count and price that a purchase
 * then charges.
 */
#include "trade/MarketRules.h"

#include "save/GameSwitches.h"
#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"

namespace {

constexpr int kGoldPerRefresh = 1000;
constexpr int kGemsPerRefresh = 10;
constexpr const char* kReviewLimitText = "每日刷新次数最多20次\n请明天再刷新";
constexpr const char* kRefreshReason = "刷新市场";
constexpr const char* kPurchaseReason = "市场购买";
constexpr const char* kNoPriceText = "data error!";

// Gold and gem redraws are counted apart, so paying with one does not raise the price of the
// other.
int refreshesToday(MarketPayment payment) {
    return PlayData::data()->getMacrosCount(payment == MarketPayment::kGold ? counter::kMarketRefreshes
                                                                            : counter::kMarketRefreshes2);
}

}  // namespace

int marketRefreshPrice(MarketPayment payment) {
    // The price rises with each redraw: after 3 gold redraws today the next costs 4 x 1000 = 4000
    // gold, and after 3 gem redraws 4 x 10 = 40 gems.
    const int next = refreshesToday(payment) + 1;
    return payment == MarketPayment::kGold ? next * kGoldPerRefresh : next * kGemsPerRefresh;
}

int marketRefreshesLeft(MarketPayment payment) {
    return kMarketReviewDailyRefreshes - refreshesToday(payment);
}

bool refreshMarket(MarketPayment payment) {
    const bool gold = payment == MarketPayment::kGold;
    // The daily limit applies only in review mode; otherwise just the rising price holds redraws
    // back.
    if (isBanhaoReviewing() && refreshesToday(payment) >= kMarketReviewDailyRefreshes) {
        showStringCenter(kReviewLimitText);
        return false;
    }
    // The price is fixed before the transaction, because addMacros() raises the very counter it is
    // computed from.
    const int price = marketRefreshPrice(payment);
    if (!itemCountCheck(gold ? goods::kGold : goods::kGems, price)) {
        return false;
    }
    PlayData* player = PlayData::data();
    return player->transact([&] {
        player->addItem(itemtype::kGoods, gold ? goods::kGold : goods::kGems, -price, gold ? nullptr : kRefreshReason);
        player->addMacros(gold ? counter::kMarketRefreshes : counter::kMarketRefreshes2, 1);
        player->refreshShichang(gold);
        return true;
    });
}

int getRealPrice(int price, bool gold) {
    if (price <= 0) {
        return 0;
    }
    const PlayData* player = PlayData::data();
    const float percent = gold ? player->marketGoldPercent : player->marketGemPercent;
    // At 50 percent a price of 101 becomes 151.5 and is cut to 151. The floor of 1 below keeps a
    // priced lot from becoming free, since 0 is reserved for no price.
    const float value = static_cast<float>(price) * (percent / 100 + 1);
    return value > 1 ? static_cast<int>(value) : 1;
}

MarketLot describeLot(int lotId) {
    MarketLot lot;
    lot.lotId = lotId;
    PlayData* player = PlayData::data();
    int goldPrice = 0;
    int gemPrice = 0;
    if (lotId < 0) {
        const EquipData piece = player->getEquipData(-lotId);
        // Returning here leaves valid false, so the caller must test it before using the other
        // fields.
        if (piece.seq == 0 || DataConfigMgr::GetInstance()->getItemCfg(static_cast<unsigned short>(piece.id)) == nullptr) {
            engine::logWarning("Market lot %d: no equipment piece %d with a known item", lotId, -lotId);
            return lot;
        }
        lot.itemId = piece.id;
        lot.count = 1;
        // A piece brings its prices from its own save record, while a good takes them from the
        // item table.
        goldPrice = piece.gold;
        gemPrice = piece.gem;
    } else {
        // The range test precedes the cast because an unsigned short would wrap: 65537 would turn
        // into item 1.
        const tagTItemCfg* item =
            lotId > 0 && lotId < 10000 ? DataConfigMgr::GetInstance()->getItemCfg(static_cast<unsigned short>(lotId))
                                       : nullptr;
        if (item == nullptr) {
            engine::logWarning("Market lot %d: no such item", lotId);
            return lot;
        }
        lot.itemId = lotId;
        lot.count = item->lotQuantity > 0 ? item->lotQuantity : 1;
        goldPrice = item->goldPrice;
        gemPrice = item->gemPrice;
    }
    lot.valid = true;
    const int gold = getRealPrice(goldPrice, true);
    // Gold wins when both prices are set; gems count only when the gold price is 0 or less. If
    // neither is set, the price stays 0 and buyMarketLot() answers kNoPrice.
    lot.gold = gold >= 1;
    lot.price = lot.gold ? gold : getRealPrice(gemPrice, false);
    return lot;
}

LotPurchase buyMarketLot(int lotId) {
    PlayData* player = PlayData::data();
    // The offer is checked in the save, not taken from the caller, so a lot already sold is
    // refused on a second call.
    if (player->getItemCountOnly(itemtype::kMarketOffer, lotId) < 1) {
        engine::logWarning("Market lot %d is not on offer", lotId);
        return LotPurchase::kNoLot;
    }
    const MarketLot lot = describeLot(lotId);
    if (!lot.valid) {
        return LotPurchase::kNoLot;
    }
    if (lot.price < 1) {
        showStringCenter(kNoPriceText);
        return LotPurchase::kNoPrice;
    }
    const int currency = lot.gold ? goods::kGold : goods::kGems;
    if (!itemCountCheck(currency, lot.price)) {
        return LotPurchase::kShort;
    }
    const bool bought = player->transact([&] {
        if (lotId < 0) {
            // A piece on offer already has a record in the save, so buying it changes its
            // ownership instead of adding an item.
            player->ownEquip(-lotId);
        } else {
            player->addItem(itemtype::kGoods, lotId, lot.count);
        }
        // Setting the offer to 0 is what the check at the top relies on to refuse this lot
        // afterwards.
        player->setItemCount(itemtype::kMarketOffer, lotId, 0);
        player->addItem(itemtype::kGoods, currency, -lot.price, lot.gold ? nullptr : kPurchaseReason);
        player->addMacros(counter::kMarketPurchases, 1);
        return true;
    });
    // A failed transaction is reported as kNoLot too, before tips or achievements are touched.
    if (!bought) {
        return LotPurchase::kNoLot;
    }
    addOneTips(formatText("%s +%d", DataConfigMgr::GetInstance()->getItemName(lot.itemId), lot.count).c_str());
    player->checkAchieve(achievekind::kMarketPurchases, 0);
    refreshTitle(false);
    return LotPurchase::kBought;
}
