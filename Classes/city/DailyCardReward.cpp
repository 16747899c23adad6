/*
 * Adds up what the owned cards pay and credits it together with the totem's goods once the due
 * time is reached. payDailyCardRewardIfDue computes the card sums before the transaction, writes
 * the goods and the next due time inside it, and shows tips and the dialog after it has succeeded.
 */
#include "city/DailyCardReward.h"

#include "ui/CityTips.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "net/NextDay.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"

namespace {

constexpr int kCardRewardText = 165;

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
        // A card whose product has no record pays nothing and is left out of the names too.
        if (product == nullptr) {
            continue;
        }
        // Cards accumulate: a player holding two of them receives both daily amounts, and both
        // names are listed.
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
    const bool totem = player->getItemCount(itemtype::kGoods, goods::kDragonTotem) > 0;
    const bool vip = player->getMacrosCount(counter::kVipLevel) > 0;
    // Without a card or the totem the function leaves before touching the due counter, so a card
    // gained later the same day is not held back by this call.
    if (!(totem || vip) || now < player->getMacrosCount(counter::kNextCardReward)) {
        return false;
    }
    const CardReward reward = vip ? ownedCardReward() : CardReward{};
    // The reward and the time of the next one are saved together: a killed run pays it once.
    const bool paid = player->transact([&] {
        if (vip) {
            player->addItem(itemtype::kGoods, goods::kGems, reward.gems, "VIP奖励");
            player->addItem(itemtype::kGoods, goods::kGold, reward.gold, nullptr);
        }
        player->setMacros(counter::kNextCardReward, getNextDay());
        if (totem) {
            player->addItem(itemtype::kGoods, goods::kSkillBook, 5, nullptr);
            player->addItem(itemtype::kGoods, goods::kProvision1, 10, nullptr);
            player->addItem(itemtype::kGoods, goods::kProvision2, 10, nullptr);
        }
        return true;
    });
    if (!paid) {
        return false;
    }
    std::string message;
    // The message starts with the card text and the totem text is appended, so a player with both
    // sees one dialog.
    if (vip) {
        addGainTip(goods::kGems, reward.gems);
        addGainTip(goods::kGold, reward.gold);
        message = formatText(localLanguage(kCardRewardText), reward.names.c_str(), reward.gems, reward.gold);
    }
    if (totem) {
        message += kTotemText;
    }
    showConfirmMessage(message);
    return true;
}
