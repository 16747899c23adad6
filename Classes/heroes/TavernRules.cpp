/*
 * Runs the two paid actions on the tavern's candidates, redrawing them and hiring one. Both take
 * the same path: work out a price, let itemCountCheck refuse a short stock, then pay and change
 * the save inside one PlayData::transact. Achievements are checked after that and outside it, so a
 * failed transaction counts towards none. The day's rebuild counters link the calls, since each
 * successful rebuild raises the price of the next.
 */
#include "heroes/TavernRules.h"

#include "save/GameSwitches.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"

namespace {

constexpr int kGoldPerRebuild = 1000;
constexpr int kGemsPerRebuild = 10;
constexpr int kGoldGradeCounted = 3;
constexpr int kGemGradeCountedAbove = 3;
constexpr const char* kReviewLimitText = "每日刷新次数最多20次\n请明天再刷新";
constexpr const char* kRebuildReason = "刷新酒馆";
constexpr const char* kPurchaseReason = "购买英雄";

int rebuildsToday(TavernPayment payment) {
    return PlayData::data()->getMacrosCount(payment == TavernPayment::kGold ? counter::kAltarGoldRefreshes
                                                                            : counter::kAltarGemRefreshes);
}

}  // namespace

// With two gold rebuilds today next is 3 and the price 3000 gold; the gem counter is separate, so
// the first gem rebuild still costs 10.
int tavernRebuildPrice(TavernPayment payment) {
    const int next = rebuildsToday(payment) + 1;
    return payment == TavernPayment::kGold ? next * kGoldPerRebuild : next * kGemsPerRebuild;
}

int tavernRebuildsLeft(TavernPayment payment) {
    return kReviewDailyRebuilds - rebuildsToday(payment);
}

bool rebuildTavern(TavernPayment payment) {
    const bool gold = payment == TavernPayment::kGold;
    if (isBanhaoReviewing() && rebuildsToday(payment) >= kReviewDailyRebuilds) {
        showStringCenter(kReviewLimitText);
        return false;
    }
    // Read before the transaction, which raises the counter this price comes from.
    const int price = tavernRebuildPrice(payment);
    if (!itemCountCheck(gold ? goods::kGold : goods::kGems, price)) {
        return false;
    }
    PlayData* player = PlayData::data();
    const bool done = player->transact([&] {
        player->addItem(itemtype::kGoods, gold ? goods::kGold : goods::kGems, -price, gold ? nullptr : kRebuildReason);
        player->refreshJiuguanHero(6, gold);
        player->addMacros(gold ? counter::kAltarGoldRefreshes : counter::kAltarGemRefreshes, 1);
        player->addMacros(gold ? counter::kAltarGoldRefreshesAll : counter::kAltarGemRefreshesAll, 1);
        return true;
    });
    if (done) {
        player->checkAchieve(achievekind::kAltarRefreshes, gold ? 1 : 2);
    }
    return done;
}

TavernPurchase buyJiuguanHero(int candidateSeq) {
    TavernPurchase purchase;
    PlayData* player = PlayData::data();
    // A local copy: its price, grade and hero data are still needed after removeJiuguanHero has
    // dropped the candidate.
    const JiuguanHeroData candidate = player->getJiuguanHero(candidateSeq);
    if (candidate.id == 0) {
        return purchase;
    }
    const bool gold = candidate.gem < 1;
    const int price = gold ? candidate.gold : candidate.gem;
    if (!itemCountCheck(itemtype::kGoods, gold ? goods::kGold : goods::kGems, price)) {
        return purchase;
    }
    const bool bought = player->transact([&] {
        player->addItem(itemtype::kGoods, gold ? goods::kGold : goods::kGems, -price, gold ? nullptr : kPurchaseReason);
        purchase.heroSeq = player->ownInitHero(&candidate);
        player->removeJiuguanHero(candidateSeq);
        purchase.replacementSeq = player->refreshJiuguanHero(1, gold);
        // A zero seq from ownInitHero makes the whole transaction fail.
        return purchase.heroSeq != 0;
    });
    // The lambda may have filled replacementSeq before failing, so an empty result is returned
    // instead of purchase.
    if (!bought) {
        return {};
    }
    if (((gold && candidate.level == kGoldGradeCounted) || (!gold && candidate.level > kGemGradeCountedAbove))) {
        player->checkAchieve(achievekind::kHeroBought, candidate.level);
    }
    return purchase;
}
