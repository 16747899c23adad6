// Opening chests: equipment and resource chests of the general maps, the weekday chests of the
// daily map. What they give goes into the expedition bag (item type 3), heroes straight to the
// player.
#include "battle/BattleHooks.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/Random.h"
#include "map/ChestRewards.h"
#include "map/MapLayer.h"
#include "save/HeroAttributes.h"
#include "save/PlayData.h"
#include "save/RandomHero.h"
#include "save/RewardDraws.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/TongyongTips.h"

namespace {

constexpr int kTipsDepth = 99;
constexpr int kNewHeroText = 4;

const char* itemName(int id) {
    return DataConfigMgr::GetInstance()->getItemName(id);
}

// A random equipment piece of the quality, stored and put into the bag; its name.
std::string bagRandomEquip(int quality) {
    PlayData* player = PlayData::data();
    const int equipId = player->getRandomEquipId(true);
    // The bag entry is keyed by the negated sequence number: piece 12 is stored as bag id -12 with
    // a count of 1. The name in the text comes from the equipment type, not from the sequence
    // number.
    const int seq = player->addEquip(player->createRandomEquip(equipId, quality), false);
    player->addItem(itemtype::kBag, -seq, 1);
    return formatText("%s+1", itemName(equipId));
}

}  // namespace

// The tip hangs on the parent because this layer itself is moved and scaled with the map. Without
// a parent the text is dropped.
void MapLayer::showTongyongTips(const std::string& text) {
    if (getParent() != nullptr) {
        getParent()->addChild(TongyongTips::create(text.c_str()), kTipsDepth);
    }
}

void MapLayer::openEquipChest() {
    std::string text;
    // The loot and the chest's done mark are saved together: a chest is never looted twice.
    const bool saved = PlayData::data()->transact([&] {
        text = bagRandomEquip(chest_rewards::equipQuality(mapId_));
        removeTiled();
        return true;
    });
    if (saved) {
        showTongyongTips(text);
    }
}

// Gives one main item in every case, then makes independent rolls for the extras. The text grows
// by a line for each extra and is shown only when the transaction has succeeded.
void MapLayer::openResourceChest() {
    PlayData* player = PlayData::data();
    std::string text;
    // Carries the main item's id out of the lambda, so that the toolbar is refreshed after the
    // save and not from inside it.
    int found = 0;
    const bool saved = player->transact([&] {
        const chest_rewards::Goods goods = chest_rewards::resourceChest(mapId_);
        found = goods.item;
        player->addItem(itemtype::kBag, goods.item, goods.amount);
        text = formatText("%s+%d", itemName(goods.item), goods.amount);
        // Each provision has its own roll, so a chest can add neither, one or both.
        for (int provision : {goods::kProvision1, goods::kProvision2}) {
            if (chest_rewards::rollProvision()) {
                player->addItem(itemtype::kBag, provision, 1);
                text = formatText("%s\n%s+1", text.c_str(), itemName(provision));
            }
        }
        // The roll is made only while the window is open. The envelope goes to the player's goods,
        // not the bag, and its counter rises in the same transaction.
        if (battle_hooks::redEnvelopeWindow() && chest_rewards::rollRedEnvelope()) {
            player->addItem(itemtype::kGoods, goods::kRedEnvelope, 1);
            player->addMacros(counter::kRedEnvelopes, 1);
            text = formatText("%s\n红包+1", text.c_str());
        }
        removeTiled();
        return true;
    });
    if (saved) {
        refreshToolbar(found);
        showTongyongTips(text);
    }
}

// Gives the loot for weekdays 1 to 7 and returns the text to show; other values give nothing and
// return an empty text. Unlike the two methods above, it opens no transaction, removes no chest
// and shows no tip itself.
std::string MapLayer::openActivityChest(int weekday) {
    PlayData* player = PlayData::data();
    switch (weekday) {
        case 1:
        case 3:
        case 5: {
            // The remainder is 0 to 50, so the chest holds 50 to 100.
            const int gold = 50 + static_cast<int>(engine::Random::next() % 51);
            player->addItem(itemtype::kBag, goods::kGold, gold);
            return formatText("%s+%d", itemName(goods::kGold), gold);
        }
        case 2:
        case 4: {
            // The remainder is 0 to 3, so the chest holds 2 to 5.
            const int gems = 2 + static_cast<int>(engine::Random::next() % 4);
            player->addItem(itemtype::kBag, goods::kGems, gems);
            return formatText("%s+%d", itemName(goods::kGems), gems);
        }
        case 6:
            // The roll passed on is 0 to 9999, and the quality is chosen from it; case 7 does the
            // same with the hero table.
            return bagRandomEquip(
                chest_rewards::activityEquipQuality(static_cast<int>(engine::Random::next() % 10000)));
        case 7: {
            const int quality = chest_rewards::activityHeroQuality(static_cast<int>(engine::Random::next() % 10000));
            const int heroType = getRandomHeroId();
            grantHero(heroType, quality);
            // The hero has already been granted here, so a missing record only leaves the name in
            // the text empty.
            const tagTHeroCfg* hero = DataConfigMgr::GetInstance()->getHeroCfg(static_cast<unsigned short>(heroType));
            return formatText(localLanguage(kNewHeroText), getHeroLevelDes(quality),
                              hero != nullptr ? getHeroLocal(hero, DATA_CONFIG_TYPE_NAME) : "");
        }
        default: return "";
    }
}
