#include "city/DailyCardReward.h"

#include "city/CityTips.h"
#include "city/DailyReset.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "save/PlayData.h"
#include "save/TextFormat.h"

namespace {

constexpr int kGoods = 1;
constexpr int kGold = 1;
constexpr int kGems = 2;
constexpr int kTotem = 346;
constexpr int kVipLevel = 24;
constexpr int kNextReward = 41;

struct OwnedCard {
    int counter;  // > 0 while owned
    int product;  // gem product paying it
};

// Listed in product order: 1 (level-3 card), 2, 3.
constexpr OwnedCard kCards[] = {{64, 1}, {63, 2}, {62, 3}};

constexpr const char* kTotemText = "凭龙之图腾，获得技能书*5，朗姆酒*10，蜥蜴肉*10。";

}  // namespace

CardReward ownedCardReward() {
    const PlayData* player = PlayData::data();
    CardReward reward;
    for (const OwnedCard& card : kCards) {
        if (player->getMacrosCount(card.counter) < 1) {
            continue;
        }
        const tagTGemCfg* product = DataConfigMgr::GetInstance()->getGemCfg(static_cast<unsigned short>(card.product));
        if (product == nullptr) {
            continue;
        }
        reward.gems += product->cardDailyGems;
        reward.gold += product->cardDailyGold;
        if (!reward.names.empty()) {
            reward.names += ", ";
        }
        reward.names += getGemLocal(product, DATA_CONFIG_TYPE_NAME);
    }
    return reward;
}

bool payDailyCardRewardIfDue(int now) {
    PlayData* player = PlayData::data();
    const bool totem = player->getItemCount(kGoods, kTotem) > 0;
    const bool vip = player->getMacrosCount(kVipLevel) > 0;
    if (!(totem || vip) || now < player->getMacrosCount(kNextReward)) {
        return false;
    }
    const CardReward reward = vip ? ownedCardReward() : CardReward{};
    // The reward and the time of the next one are saved together: a killed run pays it once.
    const bool paid = player->transact([&] {
        if (vip) {
            player->addItem(kGoods, kGems, reward.gems, "VIP奖励");
            player->addItem(kGoods, kGold, reward.gold, nullptr);
        }
        player->setMacros(kNextReward, getNextDay());
        if (totem) {
            player->addItem(kGoods, 118, 5, nullptr);
            player->addItem(kGoods, 115, 10, nullptr);
            player->addItem(kGoods, 116, 10, nullptr);
        }
        return true;
    });
    if (!paid) {
        return false;
    }
    std::string message;
    if (vip) {
        addGainTip(kGems, reward.gems);
        addGainTip(kGold, reward.gold);
        message = formatText(localLanguage(165), reward.names.c_str(), reward.gems, reward.gold);
    }
    if (totem) {
        message += kTotemText;
    }
    showConfirmMessage(message);
    return true;
}
