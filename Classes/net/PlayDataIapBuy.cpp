// The grant of a paid gem product. Everything it writes is one save transaction, so a grant is
// either stored whole or not at all.
#include <algorithm>
#include <string>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "save/JieriData.h"
#include "net/IapHelp.h"
#include "net/NetHooks.h"
#include "net/NextDay.h"
#include "save/JieriData.h"
#include "save/PlayData.h"
#include "save/RewardDraws.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"

namespace {

constexpr int kBoughtText = 284;
constexpr int kCardBoughtText = 285;
constexpr int kRandomGemsText = 286;
constexpr int kGemsWithBonusText = 287;
constexpr int kGemsText = 288;
// Texts for a running gem festival. Their arguments differ: 461 takes name, total and extra; 462
// total and extra; 463 total, bonus and extra; 466 the total alone.
constexpr int kCardBoughtEventText = 461;
constexpr int kGemsEventText = 462;
constexpr int kGemsWithBonusEventText = 463;
constexpr int kEventGemsText = 466;

constexpr int kGemRatioProduct = 10;
// Pieces of bundle 7's equipment set are of quality 3..5.
constexpr int kBundleSetQualityLow = 3;
constexpr int kBundleSkillBooks = 3;
constexpr int kBundleSoldiers = 50;
constexpr int kMinotaur = 5017;
constexpr int kGrandCrusader = 5015;

// A roll of random % 100 up to `last` draws base + random % range; a range of 0 means up to
// 600 from the product's own gems.
struct RandomGemRow {
    int last;
    int base;
    int range;
};
// Chances out of 100 are 80, 10, 5, 3, 1 and 1. Rows must stay sorted by `last` and end at 99, so
// that each roll finds its row. The second row, for example, gives 600 + 0..200 gems.
constexpr RandomGemRow kRandomGems[] = {
    {79, 0, 0}, {89, 600, 201}, {94, 800, 201}, {97, 1000, 501}, {98, 1500, 301}, {99, 1800, 201},
};
// One above the highest draw of the first row, because the remainder excludes the range itself: a
// product of 100 gems has range 501 and draws 100..600.
constexpr int kRandomGemsCeiling = 601;

// The whole part of price × (gems per yuan of product 10) × percent / 100, in integers so that
// no rounding loses a gem.
int eventGemsForPrice(int price, int percent) {
    const tagTGemCfg* ratio = DataConfigMgr::GetInstance()->getGemCfg(kGemRatioProduct);
    // Without a reference product, or with a price of 0 that would divide by zero, the festival
    // adds nothing.
    if (ratio == nullptr || ratio->price == 0) {
        return 0;
    }
    // Multiplies before dividing, in 64 bits. With product 10 at price 10 for 100 gems, a price of
    // 30 at 50 percent gives 30 × 100 × 50 / 1000 = 150.
    return static_cast<int>(static_cast<int64_t>(price) * ratio->gems * percent / (int64_t{ratio->price} * 100));
}

// Two independent draws: the first picks the row, the second the amount within it.
int rollRandomGems(int productGems) {
    const int roll = static_cast<int>(engine::Random::next() % 100);
    for (const RandomGemRow& row : kRandomGems) {
        if (roll > row.last) {
            continue;
        }
        const int base = row.range == 0 ? productGems : row.base;
        // A product worth more than the ceiling draws its own amount.
        const int range = std::max(1, row.range == 0 ? kRandomGemsCeiling - productGems : row.range);
        return base + static_cast<int>(engine::Random::next() % static_cast<uint32_t>(range));
    }
    return productGems;
}

// Shown once the grant has committed; a grant that rolls back shows none.
void tip(const std::string& text) {
    // The text is captured by value because it is shown after the caller's string may be gone.
    PlayData::data()->afterCommit([text] { net_notice::tip(text); });
}

// The template of an owned hero, or nullptr.
const tagTHeroCfg* heroTemplate(int seq) {
    if (seq < 1) {
        return nullptr;
    }
    return DataConfigMgr::GetInstance()->getHeroCfg(static_cast<unsigned short>(PlayData::data()->getHero(seq).id));
}

}  // namespace

// Looks the product up, then writes purchase count, gems and bundle contents inside one
// transact(). Returning false from the lambda abandons all of it. The order and redeem replies
// reach this method through grantPurchase inside a transact() of their own, so the calls nest.
void PlayData::iapBuy(int buyType, bool) {
    const tagTGemCfg* product = DataConfigMgr::GetInstance()->getGemCfg(static_cast<unsigned short>(buyType));
    if (product == nullptr) {
        net_notice::show("系统异常。");
        return;
    }
    const char* name = getGemLocal(product, DATA_CONFIG_TYPE_NAME);
    const int price = getGemPriceLocal(product);
    // Set inside the transaction but read only after it was saved, to choose which notices and
    // refreshes follow.
    bool cardGranted = false;
    bool granted = false;
    const bool saved = transact([&] {
        DBUtil::getInstance()->requireFullSync();  // a paid grant
        tip(formatText(localLanguage(kBoughtText), name));
        addMacros(counter::kPurchases, 1);
        // A refusal here also takes back the purchase counted just above.
        if (!IapHelp::getIns()->SendIapRequest(false, buyType, nullptr)) {
            return false;
        }
        // Read once, so that festival type and percentage belong to the same window even if it
        // ends during the grant.
        const JieriData activity = getJieriActivityData();
        const bool gemEvent = activity.type == JieriData::kGemAddition;
        const int percent = activity.gemaddition;
        leijiChongzhiHuodong(activity, price);

        const int level = product->cardLevel;
        int gems = 0;
        if (level > 0) {
            // The owned counters are consecutive by card level: level 1 uses kCard1Owned itself,
            // level 2 the one after it.
            const int ownedCounter = counter::kCard1Owned - 1 + level;
            // Returning true still commits the purchase count and the recharge activity, while
            // `granted` stays false and the page refreshes are skipped.
            if (getMacrosCount(ownedCounter) > 0) {
                return true;  // an owned card is counted, never granted again
            }
            const int extra = gemEvent ? eventGemsForPrice(price, percent) : 0;
            gems = product->gems + extra;
            tip(gemEvent ? formatText(localLanguage(kCardBoughtEventText), name, gems, extra)
                         : formatText(localLanguage(kCardBoughtText), name, gems));
            cardGranted = true;
            setMacros(ownedCounter, 1);
            // A reward date already set by another card is kept. getNextDay() gives 0 while the
            // time is unknown, which still counts as unset here.
            if (getMacrosCount(counter::kNextCardReward) < 1) {
                setMacros(counter::kNextCardReward, getNextDay());
            }
            // The VIP level only rises: a level 1 card bought after a level 3 card leaves it at 3.
            if (getMacrosCount(counter::kVipLevel) < level) {
                setMacros(counter::kVipLevel, level);
            }
        } else if (product->randomGems != 0) {
            const int extra = gemEvent ? eventGemsForPrice(price, percent) : 0;
            // Festival gems are added after the roll, so the limits of the table apply to the
            // rolled part alone.
            gems = rollRandomGems(product->gems) + extra;
            tip(gemEvent ? formatText(localLanguage(kGemsEventText), gems, extra)
                         : formatText(localLanguage(kRandomGemsText), gems));
        } else {
            const int base = product->gems;
            const int bonus = product->bonusGems;
            std::string text;
            if (!gemEvent) {
                gems = base + bonus;
                text = bonus != 0 ? formatText(localLanguage(kGemsWithBonusText), gems, bonus)
                                  : formatText(localLanguage(kGemsText), gems);
            } else if (base > 0) {
                // The percentage applies to the base gems, not to the bonus: base 300, bonus 30
                // and 50 percent give 150 extra and 480 in total.
                const int extra = base * percent / 100;
                gems = base + bonus + extra;
                text = bonus != 0 ? formatText(localLanguage(kGemsWithBonusEventText), gems, bonus, extra)
                                  : formatText(localLanguage(kGemsEventText), gems, extra);
            } else {
                // With no base gems to take a percentage of, the festival amount is derived from
                // the price instead.
                gems = eventGemsForPrice(price, percent);
                text = formatText(localLanguage(kEventGemsText), gems);
            }
            // A product that yields no gems shows no gem text and adds no item, but its bundle
            // contents below are still granted.
            if (gems > 0) {
                tip(text);
            }
        }
        if (gems > 0) {
            addItem(itemtype::kGoods, goods::kGems, gems, "充值");
        }
        if (buyType == gemproduct::kGoldBundle) {
            tip("金币+30000");
            tip("回城卷+55");
            addItem(itemtype::kGoods, goods::kGold, 30000);
            addItem(itemtype::kGoods, goods::kReturnScroll, 55);
            addItem(itemtype::kGoods, goods::kFirstBundle, 1);
        } else if (buyType == gemproduct::kLegendBundle) {
            // The hero is known only once it has been granted, so the tip is built from the
            // result; without a template the tip is left out and the grant goes on.
            if (const tagTHeroCfg* hero = heroTemplate(grantLegendaryHero())) {
                tip(formatText("获得传说英雄：%s", getHeroLocal(hero, DATA_CONFIG_TYPE_NAME)));
            }
            const int setId = grantRandomEquipSet(kBundleSetQualityLow);
            if (const tagTTaozhuangCfg* set =
                    DataConfigMgr::GetInstance()->getTaozhuangCfg(static_cast<unsigned short>(setId))) {
                tip(formatText("获得套装:%s", getTaozhuangNameLocal(set)));
            }
            addItem(itemtype::kGoods, goods::kSkillBook, kBundleSkillBooks);
            addItem(itemtype::kSoldiersHome, kMinotaur, kBundleSoldiers);
            addItem(itemtype::kSoldiersHome, kGrandCrusader, kBundleSoldiers);
            tip("技能书+3");
            tip("牛头人+50");
            tip("大十字军+50");
        }
        // Reached only when the product was granted in full, not on the early return for an owned
        // card.
        granted = true;
        return true;
    });
    if (!saved) {
        engine::logError("purchase of gem product %d could not be saved: nothing granted", buyType);
        return;
    }
    // Runs after the commit, so neither the card notice nor the achievement check can precede a
    // grant that fails to save.
    if (cardGranted) {
        net_notice::cardGranted();
        checkAchieve(achievekind::kGemsAndVip, 0);
    }
    if (granted) {
        net_notice::refreshTitle(true);
        net_notice::refreshGemPage();
    }
}
