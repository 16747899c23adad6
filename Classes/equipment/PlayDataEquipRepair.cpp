// Equipment rows read at launch that contradict each other are settled once: a piece worn by two
// heroes stays with the first (in seq order), a piece worn and also in the store stays worn.
#include <map>
#include <string>

#include "engine/base/Log.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"

namespace {

std::string equipColumn(int slot) {
    return "equip" + std::to_string(slot);
}

}  // namespace

void PlayData::repairEquipRows() {
    DBUtil* db = DBUtil::getInstance();
    std::map<int, int> holderOf;  // piece seq -> the first hero wearing it
    for (const DbRow& row : db->searchData("select * from hero order by seq")) {
        const HeroData hero = heroFromRow(row);
        for (int slot = 1; slot <= kHeroEquipSlots; ++slot) {
            const int piece = hero.equip[slot - 1];
            if (piece == 0) {
                continue;
            }
            const auto [first, added] = holderOf.emplace(piece, hero.seq);
            if (!added) {
                engine::logWarning("equipment piece %d is worn by heroes %d and %d; hero %d keeps it", piece,
                                   first->second, hero.seq, first->second);
                db->updateData("update hero set " + equipColumn(slot) + " = 0 where seq = ?", {hero.seq});
            }
        }
    }
    for (const DbRow& row : db->searchData("select seq from equip where isown = 1")) {
        const int piece = rowInt(row, "seq");
        if (auto worn = holderOf.find(piece); worn != holderOf.end()) {
            engine::logWarning("equipment piece %d is worn by hero %d and in the store; the hero keeps it", piece,
                               worn->second);
            db->updateData("update equip set isown = 0 where seq = ?", {piece});
        }
    }
}
