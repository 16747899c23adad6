/*
 * Prices equipment and goods in gold and exchanges them for it in PlayData. sellToWarehouse
 * validates one piece or a quantity of one good, prices it through a unit value and saleGold, and
 * books both sides together. Bulk selling is split so that the choice can be previewed:
 * bulkSellPieces selects by rule, bulkSellGold adds up the price, and bulkSell uses that same sum
 * when it removes the pieces.
 */
#include "trade/SaleRules.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "engine/base/Log.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"

namespace {

constexpr int kTextNothingToSell = 42;
constexpr int kEquipGemFactor = 80;
constexpr int kItemGemFactor = 20;
constexpr int kBulkGemFactor = 20;
constexpr int kValueDivisor = 4;
constexpr int kLowestDividedValue = 8;
constexpr int kHighestLowQuality = 3;

const tagTItemCfg* itemRecord(int id) {
    // The bounds are tested before the cast, so a negative or oversized id cannot wrap onto
    // another item.
    return id > 0 && id < 10000 ? DataConfigMgr::GetInstance()->getItemCfg(static_cast<unsigned short>(id)) : nullptr;
}

// An id without a record counts as having no set, so kNoSet selects such a piece as well.
int setOf(int itemId) {
    const tagTItemCfg* item = itemRecord(itemId);
    return item != nullptr ? item->setId : 0;
}

bool sells(BulkSellRule rule, const EquipData& piece) {
    switch (rule) {
        case BulkSellRule::kUnenhanced:
            // The enhancement level is kept as an item count under the piece's seq, not in
            // EquipData.
            return PlayData::data()->getItemCountOnly(itemtype::kEnhanceLevel, piece.seq) < 1;
        case BulkSellRule::kLowQuality: return piece.level <= kHighestLowQuality;
        case BulkSellRule::kNoSet: return setOf(piece.id) == 0;
        case BulkSellRule::kAll: return true;
    }
    return false;
}

// The store piece `seq` (isown 1), or all zero.
EquipData storePiece(int seq) {
    for (const DbRow& row : PlayData::data()->getAllEquips()) {
        if (rowInt(row, "seq") == seq) {
            return equipFromRow(row);
        }
    }
    // A miss is recognised by seq 0, which sellToWarehouse tests.
    return {};
}

void tipGold(int gold) {
    addOneTips(formatText("%s +%d", DataConfigMgr::GetInstance()->getItemName(goods::kGold), gold).c_str());
}

}  // namespace

int itemUnitValue(int itemId) {
    const tagTItemCfg* item = itemRecord(itemId);
    if (item == nullptr || item->market == 0) {
        return 0;
    }
    const int count = item->lotQuantity > 0 ? item->lotQuantity : 1;
    // The division comes first and drops the remainder: 25 gems for a lot of 10 give 2 per unit
    // and a value of 40.
    return item->gemPrice == 0 ? item->goldPrice / count : item->gemPrice / count * kItemGemFactor;
}

int equipUnitValue(const EquipData& piece) {
    return piece.gem > 0 ? piece.gem * kEquipGemFactor : piece.gold;
}

int saleGold(int quantity, int unitValue) {
    // The unit value is divided before multiplying: 3 units of value 30 pay 3 x 7 = 21. Values
    // below 8 pay 1 per unit, so even a unit value of 0 brings gold.
    return quantity * (unitValue < kLowestDividedValue ? 1 : unitValue / kValueDivisor);
}

int sellToWarehouse(bool isEquip, int id, int quantity) {
    if (quantity < 1) {
        showStringCenter(localLanguage(kTextNothingToSell));
        return 0;
    }
    PlayData* player = PlayData::data();
    int itemId = id;
    int gold = 0;
    if (isEquip) {
        const EquipData piece = storePiece(id);
        if (piece.seq == 0 || itemRecord(piece.id) == nullptr || quantity != 1) {
            engine::logWarning("Warehouse: no store piece %d to sell", id);
            return 0;
        }
        itemId = piece.id;
        gold = saleGold(1, equipUnitValue(piece));
    } else {
        if (itemRecord(id) == nullptr || id == goods::kGold || id == goods::kGems) {
            engine::logWarning("Warehouse: good %d cannot be sold", id);
            return 0;
        }
        if (player->getItemCountOnly(itemtype::kGoods, id) < quantity) {
            engine::logWarning("Warehouse: %d of good %d asked, %d held", quantity, id,
                               player->getItemCountOnly(itemtype::kGoods, id));
            return 0;
        }
        gold = saleGold(quantity, itemUnitValue(id));
    }
    // Price and item id were read beforehand, because the piece's row is no longer available after
    // removeEquip and the tip still needs its name.
    const bool sold = player->transact([&] {
        if (isEquip) {
            player->removeEquip(id);
        } else {
            player->addItem(itemtype::kGoods, id, -quantity);
        }
        player->addItem(itemtype::kGoods, goods::kGold, gold);
        return true;
    });
    if (!sold) {
        return 0;
    }
    addOneTips(formatText("%s -%d", DataConfigMgr::GetInstance()->getItemName(itemId), quantity).c_str());
    tipGold(gold);
    refreshTitle(false);
    return gold;
}

std::vector<int> bulkSellPieces(BulkSellRule rule) {
    std::vector<int> pieces;
    for (const DbRow& row : PlayData::data()->getAllEquips()) {
        const EquipData piece = equipFromRow(row);
        if (sells(rule, piece)) {
            pieces.push_back(piece.seq);
        }
    }
    return pieces;
}

int bulkSellGold(const std::vector<int>& pieces) {
    PlayData* player = PlayData::data();
    int total = 0;
    for (int seq : pieces) {
        const EquipData piece = player->getEquipData(seq);
        // Gem pieces fetch the same as in a single sale: 5 gems give 100 here, and 5 x 80 / 4 =
        // 100 there. A gold price below 4 adds 0 here, while a single sale pays 1.
        total += piece.gem > 0 ? piece.gem * kBulkGemFactor : piece.gold / kValueDivisor;
    }
    return total;
}

int bulkSell(const std::vector<int>& pieces) {
    const int total = bulkSellGold(pieces);
    // Stops before anything is removed, both for an empty list and for pieces whose prices add up
    // to 0.
    if (total < 1) {
        return 0;
    }
    PlayData* player = PlayData::data();
    const bool sold = player->transact([&] {
        for (int seq : pieces) {
            player->removeEquip(seq);
        }
        player->addItem(itemtype::kGoods, goods::kGold, total);
        return true;
    });
    if (!sold) {
        return 0;
    }
    tipGold(total);
    refreshTitle(false);
    return total;
}
