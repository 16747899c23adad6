/*
 * Changes equipment in the save and works out what those changes cost. Checks and sums come first,
 * and the writes then run together inside one transact call. Combining goes from the cells of
 * defaultSetCells, through the sums of combinedPiece and combineRefund, to combineSet, which does
 * the paying and storing. No state is held here: levels, counts and pieces are read from PlayData
 * on each call.
 */
#include "equipment/EquipForging.h"

#include "data/DataConfigMgr.h"
#include "equipment/EquipValues.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

constexpr int kGemsPerCombination = 100;
constexpr int kCombinedQuality = 5;
constexpr const char* kCombineReason = "装备合成";

// An item id without a table row counts as belonging to no set.
bool isSetPiece(int itemId) {
    const tagTItemCfg* item = DataConfigMgr::GetInstance()->getItemCfg(static_cast<unsigned short>(itemId));
    return item != nullptr && item->setId != 0;
}

bool isStorePiece(int seq) {
    for (const DbRow& row : PlayData::data()->getAllEquips()) {
        if (equipFromRow(row).seq == seq) {
            return true;
        }
    }
    return false;
}

}  // namespace

int takeOffEquip(int heroSeq, int slot) {
    PlayData* player = PlayData::data();
    int equipSeq = 0;
    player->transact([&] {
        // Read before heroUnequip, so it describes the hero with the piece still on.
        const bool fighting = player->isHeroInFightPos(heroSeq);
        equipSeq = player->heroUnequip(heroSeq, slot);
        // A slot that yields no piece (seq 0) leaves the party as it is.
        if (equipSeq != 0 && fighting && isSetPiece(player->getEquipData(equipSeq).id)) {
            player->disbandParty();
        }
        return true;
    });
    return equipSeq;
}

int getEquipEnhance(int equipSeq) {
    // The level is not part of EquipData: it is an item count of type kEnhanceLevel with the
    // piece's seq as its id. enhanceEquip writes it under the same key.
    return PlayData::data()->getItemCountOnly(itemtype::kEnhanceLevel, equipSeq);
}

EnhanceResult enhanceEquip(int equipSeq) {
    const int level = getEquipEnhance(equipSeq);
    if (level >= kMaxEnhanceLevel) {
        return EnhanceResult::kTopLevel;
    }
    // The cost is looked up by the level to be reached: a piece at level 2 pays the count for
    // level 3.
    const int cost = getStarUpQianghuashiCount(level + 1);
    PlayData* player = PlayData::data();
    if (player->getItemCount(itemtype::kGoods, goods::kEnhanceMaterial) < cost) {
        return EnhanceResult::kNoStones;
    }
    player->transact([&] {
        player->addItem(itemtype::kGoods, goods::kEnhanceMaterial, -cost);
        player->setItemCount(itemtype::kEnhanceLevel, equipSeq, level + 1);
        return true;
    });
    return EnhanceResult::kDone;
}

int combinePrice() {
    // With two combinations done, the next costs 100 x (2 + 1) = 300 gems.
    return kGemsPerCombination * (PlayData::data()->getMacrosCount(counter::kSyntheses) + 1);
}

SetCells defaultSetCells(const tagTTaozhuangCfg* set, int givenSeq) {
    SetCells cells{};
    if (set == nullptr) {
        return cells;
    }
    PlayData* player = PlayData::data();
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    const tagTItemCfg* given = tables->getItemCfg(static_cast<unsigned short>(player->getEquipData(givenSeq).id));
    for (int slot = 1; slot <= kHeroEquipSlots; ++slot) {
        // The given piece keeps its own slot even if getEquipSeq would find another one: a given
        // piece of slot 3 fills cells[2]. If its item row is missing, the six cells come from
        // getEquipSeq.
        cells[slot - 1] = given != nullptr && given->slot == slot ? givenSeq : player->getEquipSeq(slot, set->id);
    }
    return cells;
}

EquipData combinedPiece(const tagTTaozhuangCfg* set, const SetCells& cells) {
    EquipData result;
    result.id = set != nullptr ? set->combinedItemId : 0;
    result.level = kCombinedQuality;
    PlayData* player = PlayData::data();
    for (int seq : cells) {
        // Empty cells are skipped, so the sums also work for a half-filled page.
        if (seq == 0) {
            continue;
        }
        const EquipData piece = player->getEquipData(seq);
        result.mingzhong += piece.mingzhong;
        result.shanbi += piece.shanbi;
        result.hp += piece.hp;
        result.resis += piece.resis;
        result.damage += piece.damage;
        result.tongshuai += piece.tongshuai;
        result.luck += piece.luck;
        result.baoji += piece.baoji;
        result.gold += piece.gold;
        result.gem += piece.gem;
        result.heal += piece.heal;
        result.speed += piece.speed;
    }
    return result;
}

int combineRefund(const SetCells& cells) {
    int spent = 0;
    for (int seq : cells) {
        if (seq != 0) {
            spent += getUsedQianghuashiCount(getEquipEnhance(seq));
        }
    }
    // The division comes after the sum and rounds down: pieces that took 3 and 3 stones return 6 /
    // 4 = 1, where separate quarters would return 0.
    return spent / 4;
}

int combineSet(const tagTTaozhuangCfg* set, const SetCells& cells) {
    if (set == nullptr || set->combinedItemId == 0) {
        return 0;
    }
    // The six cells are checked before anything is paid or removed.
    for (int seq : cells) {
        if (seq == 0 || !isStorePiece(seq)) {
            return 0;
        }
    }
    PlayData* player = PlayData::data();
    // Fixed before the transaction, because counting this combination there raises combinePrice.
    const int price = combinePrice();
    if (player->getItemCount(itemtype::kGoods, goods::kGems) < price) {
        return 0;
    }
    // The new piece and the refund must be worked out while the old pieces and their levels can
    // still be read; the transaction removes them.
    const EquipData result = combinedPiece(set, cells);
    const int refund = combineRefund(cells);
    int seq = 0;
    const bool done = player->transact([&] {
        player->addItem(itemtype::kGoods, goods::kGems, -price, kCombineReason);
        player->addMacros(counter::kSyntheses, 1);
        for (int cell : cells) {
            player->removeEquip(cell);
        }
        if (refund > 0) {
            player->addItem(itemtype::kGoods, goods::kEnhanceMaterial, refund);
        }
        seq = player->addEquip(result, true);
        // A piece that could not be stored makes the transaction report failure, and the caller
        // gets 0.
        return seq != 0;
    });
    return done ? seq : 0;
}
