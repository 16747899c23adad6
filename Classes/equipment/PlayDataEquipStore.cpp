// Equipment pieces (table `equip`): the store (isown = 1) and the pieces heroes wear.
#include <string>

#include "data/AssertLine.h"
#include "data/DataConfigMgr.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace {

std::string equipColumn(int slot) {
    return "equip" + std::to_string(slot);
}

// Guards both the index into HeroData::equip, which is slot - 1, and the column name that goes
// into the SQL text.
bool isSlot(int slot) {
    return slot >= 1 && slot <= kHeroEquipSlots;
}

// The store's pieces whose item fits the slot, in seq order.
std::vector<EquipData> storePiecesOfSlot(PlayData& player, int slot) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    std::vector<EquipData> pieces;
    for (const DbRow& row : player.getAllEquips()) {
        const EquipData piece = equipFromRow(row);
        const tagTItemCfg* item = tables->getItemCfg(static_cast<unsigned short>(piece.id));
        // Pieces whose id has no item in the tables are dropped here, so callers may look up the
        // item of a returned piece without a null check.
        if (item != nullptr && item->slot == slot) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

}  // namespace

// Stores the piece under a new seq and returns that seq; the seq in `piece` itself is ignored.
int PlayData::addEquip(const EquipData& piece, bool owned) {
    int seq = 0;
    transact([&] {
        DBUtil* db = DBUtil::getInstance();
        const DbRows rows = db->searchData("select max(seq) as maxseq from equip");
        // One above the highest seq in use, so only numbers at the top come back: with 1 to 7
        // stored and 7 deleted, the next piece is 7 again.
        seq = rows.empty() ? 1 : rowInt(rows.front(), "maxseq") + 1;
        // A seq freed by a deleted piece may come back: its enhance level does not pass on.
        if (getItemCountOnly(itemtype::kEnhanceLevel, seq) != 0) {
            setItemCount(itemtype::kEnhanceLevel, seq, 0);
        }
        return db->insertData(
            "insert into equip(seq, id, mingzhong, shanbi, hp, resis, damage, heal, speed, tongshuai, luck, baoji, isown, gold, gem, level) "
            "values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {seq, piece.id, piece.mingzhong, piece.shanbi, piece.hp, piece.resis, piece.damage, piece.heal, piece.speed,
             piece.tongshuai, piece.luck, piece.baoji, owned ? 1 : 0, piece.gold, piece.gem, piece.level});
    });
    return seq;
}

// An unknown seq gives a default EquipData, not an error.
EquipData PlayData::getEquipData(int seq) {
    const DbRows rows = DBUtil::getInstance()->searchData("select * from equip where seq = ?", {seq});
    return rows.empty() ? EquipData{} : equipFromRow(rows.front());
}

void PlayData::ownEquip(int seq) {
    DBUtil::getInstance()->updateData("update equip set isown = 1 where seq = ?", {seq});
}

// Deletes only the equip row. The enhance level is kept apart under the same seq until addEquip
// clears it on reuse, and hero columns are not touched, so the piece must not be worn.
void PlayData::removeEquip(int seq) {
    DBUtil::getInstance()->deleteData("delete from equip where seq = ?", {seq});
}

DbRows PlayData::getAllEquips() {
    return DBUtil::getInstance()->searchData("select * from equip where isown = 1 order by seq");
}

std::vector<int> PlayData::getOwnedEquips(int slot) {
    std::vector<int> seqs;
    for (const EquipData& piece : storePiecesOfSlot(*this, slot)) {
        seqs.push_back(piece.seq);
    }
    return seqs;
}

// The lowest seq among the store's pieces that match both slot and set, or 0 when there is none.
// Worn pieces are not found, as the search covers the store only.
int PlayData::getEquipSeq(int slot, int setId) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    for (const EquipData& piece : storePiecesOfSlot(*this, slot)) {
        if (tables->getItemCfg(static_cast<unsigned short>(piece.id))->setId == setId) {
            return piece.seq;
        }
    }
    return 0;
}

bool PlayData::hasEquip(int slot) {
    return !storePiecesOfSlot(*this, slot).empty();
}

void PlayData::heroEquip(int heroSeq, int slot, int equipSeq) {
    // Nothing is written for a missing hero or slot: the piece would leave the store for nobody.
    if (getHero(heroSeq).id == -1 || !isSlot(slot)) {
        LOG_ASSERT_LINE();
        return;
    }
    transact([&] {
        DBUtil* db = DBUtil::getInstance();
        db->updateData("update equip set isown = 0 where seq = ?", {equipSeq});
        // heroUnequip treats an empty slot as an error, so it is called only when something is
        // worn; it puts the old piece back into the store before the column is overwritten.
        if (getHeroEquipSeq(heroSeq, slot) != 0) {
            heroUnequip(heroSeq, slot);
        }
        // A column name cannot be bound as a parameter, so it is joined into the text; the isSlot
        // check above limits it to the existing equip columns.
        return db->updateData("update hero set " + equipColumn(slot) + " = ? where seq = ?", {equipSeq, heroSeq});
    });
}

// Returns the seq of the piece that went back to the store, or 0 when the slot, the hero or the
// piece is missing, in which case nothing is written.
int PlayData::heroUnequip(int heroSeq, int slot) {
    if (!isSlot(slot)) {
        LOG_ASSERT_LINE();
        return 0;
    }
    const HeroData hero = getHero(heroSeq);
    const int equipSeq = hero.equip[slot - 1];
    if (hero.id == -1 || equipSeq == 0) {
        LOG_ASSERT_LINE();
        return 0;
    }
    // Both writes belong together: the first alone would leave the piece in the store and on the
    // hero, the second alone would leave it in neither.
    transact([&] {
        ownEquip(equipSeq);
        return DBUtil::getInstance()->updateData("update hero set " + equipColumn(slot) + " = 0 where seq = ?",
                                                 {heroSeq});
    });
    return equipSeq;
}
