/*
 * Holds the exchange table and carries out one exchange. The checks for the option and for enough
 * envelopes come first and change nothing. Payment and bundle then go through a single
 * transaction, and the tips follow only when it has succeeded, so the player is not told of gains
 * that were not granted.
 */
#include "trade/HongbaoRules.h"

#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "save/RewardDraws.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"

namespace {

// The values follow the field order cost, gold, gems, materials, sets. The first row trades 1
// envelope for 100 of each material, the fifth 30 envelopes for 2 random sets. The position in the
// table is the option number, so reordering rows changes what each button buys.
constexpr HongbaoOption kOptions[kHongbaoOptionCount] = {
    {1, 0, 0, 100, 0},   {5, 18888, 0, 0, 0}, {10, 0, 88, 0, 0}, {20, 0, 288, 0, 0},
    {30, 0, 0, 0, 2},    {40, 0, 0, 0, 4},    {50, 0, 588, 0, 0},
};
constexpr int kSetLowQuality = 2;
constexpr const char* kTooFewText = "红包数量不足";
constexpr const char* kGemReason = "红包兑换";

}  // namespace

const HongbaoOption* hongbaoOption(int option) {
    return option >= 0 && option < kHongbaoOptionCount ? &kOptions[option] : nullptr;
}

bool fafangHongbao(int option) {
    const HongbaoOption* bundle = hongbaoOption(option);
    if (bundle == nullptr) {
        engine::logWarning("Red envelopes: no option %d", option);
        return false;
    }
    PlayData* player = PlayData::data();
    if (player->getItemCount(itemtype::kGoods, goods::kRedEnvelope) < bundle->cost) {
        showStringCenter(kTooFewText);
        return false;
    }
    const bool paid = player->transact([&] {
        player->addItem(itemtype::kGoods, goods::kRedEnvelope, -bundle->cost);
        // The materials test sits in the loop condition, so a bundle without materials skips the
        // loop instead of adding zeros.
        for (int id = goods::kFirstMaterial; bundle->materials > 0 && id <= goods::kLastMaterial; ++id) {
            player->addItem(itemtype::kGoods, id, bundle->materials);
        }
        if (bundle->gold > 0) {
            player->addItem(itemtype::kGoods, goods::kGold, bundle->gold);
        }
        if (bundle->gems > 0) {
            player->addItem(itemtype::kGoods, goods::kGems, bundle->gems, kGemReason);
        }
        for (int set = 0; set < bundle->sets; ++set) {
            // A result of 0 means no set was granted. Returning false then fails the whole
            // exchange, which shows no tips and returns false to the caller.
            if (grantRandomEquipSet(kSetLowQuality) == 0) {
                return false;
            }
        }
        return true;
    });
    if (!paid) {
        return false;
    }
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    for (int id = goods::kFirstMaterial; bundle->materials > 0 && id <= goods::kLastMaterial; ++id) {
        addOneTips(formatText("%s+%d", tables->getItemName(id), bundle->materials).c_str());
    }
    if (bundle->gold > 0) {
        addOneTips(formatText("金币+%d", bundle->gold).c_str());
    }
    if (bundle->gems > 0) {
        addOneTips(formatText("钻石+%d", bundle->gems).c_str());
    }
    if (bundle->sets > 0) {
        addOneTips(formatText("随机套装+%d", bundle->sets).c_str());
    }
    refreshTitle(false);
    return true;
}
