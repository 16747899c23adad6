/*
 * Prices a wish and carries it out. computeWishCost() ranks the goods by value, splits the price
 * at random over the top three and turns each share back into units. makeWish() takes that cost
 * after the stock check, pays and rewards inside one transaction, and raises the daily count that
 * the next price is computed from. Shares are reckoned in value, while stock and the returned
 * amounts are in units; getRealCount() converts between them.
 */
#include "trade/WishRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/Random.h"
#include "save/HeroAttributes.h"
#include "save/RandomHero.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"

namespace {

constexpr double kBasePrice = 5000.0;
constexpr int kAttempts = 1001;
constexpr int kTextHeroGained = 4;
constexpr int kTextPieceGained = 104;
constexpr int kTextGemsGained = 288;
constexpr const char* kGemReason = "许愿";

bool isMaterial(int id) {
    return id >= goods::kFirstMaterial && id <= goods::kLastMaterial;
}

// Quality 0..4 from one draw of 0..99: 30, 30, 20, 10 and 10 in 100.
int drawQuality() {
    const int r = engine::Random::below(100);
    return r <= 29 ? 0 : r <= 59 ? 1 : r <= 79 ? 2 : r <= 89 ? 3 : 4;
}

// With the shares of drawQuality(), 80 wishes in 100 give 10 gems, 10 give 20 and 10 give 30.
int gemsOfQuality(int quality) {
    return quality <= 2 ? 10 : quality == 3 ? 20 : 30;
}

}  // namespace

int wishPrice(int wishesToday) {
    // The price doubles with each wish of the day: 5000 for the first, 10000 for the second, 40000
    // for the fourth.
    return static_cast<int>(std::pow(2.0, wishesToday) * kBasePrice);
}

int goodsValue(int id) {
    if (id < goods::kGold || id > goods::kLastMaterial || id == goods::kGems) {
        return 0;
    }
    const int stock = PlayData::data()->getItemCount(itemtype::kGoods, id);
    return isMaterial(id) ? stock * 2 : stock;
}

// The exclusions separate goods of equal value. If goods 1 and 3 are both worth 8000, the first
// call returns 1, and the second, with 1 excluded, returns 3.
int getWishItemId(int value, int exclude1, int exclude2) {
    for (int id = goods::kGold; id <= goods::kLastMaterial; ++id) {
        if (id == goods::kGems || (exclude1 >= 1 && id == exclude1) || (exclude2 >= 1 && id == exclude2)) {
            continue;
        }
        if (goodsValue(id) == value) {
            return id;
        }
    }
    return goods::kGold;
}

int getRealCount(int id, int value) {
    return isMaterial(id) ? value / 2 : value;
}

WishCost computeWishCost(int wishesToday, const std::function<uint32_t()>& draw) {
    std::vector<int> values;
    for (int id = goods::kGold; id <= goods::kLastMaterial; ++id) {
        if (id != goods::kGems) {
            values.push_back(goodsValue(id));
        }
    }
    std::sort(values.begin(), values.end());
    // There are 13 values, for goods 1 and 3 to 14, so the last three entries exist even when all
    // stocks are zero.
    const int s1 = values[values.size() - 1];
    const int s2 = values[values.size() - 2];
    const int s3 = values[values.size() - 3];
    WishCost cost;
    int* ids = cost.ids;
    ids[0] = getWishItemId(s1, 0, 0);
    ids[1] = getWishItemId(s2, ids[0], 0);
    ids[2] = getWishItemId(s3, ids[0], ids[1]);
    const int p = wishPrice(wishesToday);
    cost.price = p;
    // A modulus of a stock value (above 0), as the unsigned draw.
    auto drawBelow = [&](int s) { return static_cast<int>(draw() % static_cast<uint32_t>(s)) + 1; };

    // This is in units, to match a3 below, whereas s1, s2 and s3 are values.
    const int stock3 = PlayData::data()->getItemCount(itemtype::kGoods, ids[2]);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        int x1 = p;
        // The first draw decides whether this good pays everything, the second how much it pays
        // otherwise. With p = 5000 and s1 = 8000, a draw of 6000 leaves x1 at 5000, while a draw
        // of 3000 leads to a second draw, say 2000, which becomes x1. The test for s1 >= 1 keeps
        // the modulus above zero.
        if (s1 >= 1 && drawBelow(s1) < p) {
            x1 = drawBelow(s1);
        }
        int x2 = 0;
        if (s2 >= 1) {
            x2 = p - x1;
            if (drawBelow(s2) < p - x1) {
                x2 = drawBelow(s2);
            }
        }
        // The third share is whatever remains. With 3000 left after x1, an x2 of 2500 gives x3 =
        // 500, which is 250 units of goods 10 to 14, and an x2 of 3500 gives -500.
        const int x3 = p - x1 - x2;
        const int a3 = getRealCount(ids[2], x3);
        // Only the third share can exceed its stock here, so a split that asks too much of it is
        // drawn again.
        if (a3 <= stock3) {
            cost.amounts[0] = getRealCount(ids[0], x1);
            cost.amounts[1] = getRealCount(ids[1], x2);
            cost.amounts[2] = a3;
            return cost;
        }
    }
    // When no draw fits, the price is filled from the largest stock downwards. For p = 20000 with
    // values 9000, 7000 and 6000 the shares are 9000, 7000 and 4000. Amounts not set stay 0.
    int* a = cost.amounts;
    if (s1 >= p) {
        a[0] = getRealCount(ids[0], p);
    } else if (s1 + s2 >= p) {
        a[0] = getRealCount(ids[0], s1);
        a[1] = getRealCount(ids[1], p - s1);
    } else if (s1 + s2 + s3 >= p) {
        a[0] = getRealCount(ids[0], s1);
        a[1] = getRealCount(ids[1], s2);
        a[2] = getRealCount(ids[2], p - s1 - s2);
    } else {
        // More than is held: the stock check refuses it.
        a[0] = getRealCount(ids[0], p / 5);
        a[1] = getRealCount(ids[1], p / 3);
        a[2] = getRealCount(ids[2], p / 2);
    }
    return cost;
}

WishCost computeWishCost(int wishesToday) {
    return computeWishCost(wishesToday, [] { return engine::Random::next(); });
}

WishResult makeWish(const WishCost& cost, WishReward reward) {
    WishResult result;
    if (!itemCountCheckMore(cost.ids, cost.amounts, 3)) {
        return result;
    }
    PlayData* player = PlayData::data();
    std::string message;
    const int quality = drawQuality();
    result.done = player->transact([&] {
        player->subItems(itemtype::kGoods, cost.ids, cost.amounts, 3);
        switch (reward) {
            case WishReward::kHero: {
                JiuguanHeroData hero;
                // Quality 0 to 4 becomes 1 to 5 here and for equipment.
                player->createJiuguanHero(getRandomHeroId(), quality + 1, &hero);
                result.heroSeq = player->ownInitHero(&hero);
                const tagTHeroCfg* record = DataConfigMgr::GetInstance()->getHeroCfg(static_cast<unsigned short>(hero.id));
                message = formatText(localLanguage(kTextHeroGained), getHeroLevelDes(hero.level),
                                     record != nullptr ? getHeroLocal(record, DATA_CONFIG_TYPE_NAME) : "");
                break;
            }
            case WishReward::kEquip: {
                const EquipData piece = player->createRandomEquip(player->getRandomEquipId(true), quality + 1);
                result.equipSeq = player->addEquip(piece, true);
                message =
                    formatText(localLanguage(kTextPieceGained), DataConfigMgr::GetInstance()->getItemName(piece.id));
                break;
            }
            case WishReward::kGems: {
                const int gems = gemsOfQuality(quality);
                player->addItem(itemtype::kGoods, goods::kGems, gems, kGemReason);
                message = formatText(localLanguage(kTextGemsGained), gems);
                break;
            }
        }
        player->addMacros(counter::kWishesToday, 1);
        return true;
    });
    if (!result.done) {
        // The lambda may have stored a hero or piece number before the transaction failed, so an
        // empty result is returned in place of it.
        return WishResult{};
    }
    showStringCenter(message.c_str());
    refreshTitle(false);
    return result;
}
