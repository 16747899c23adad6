// Content rules of the items, the equipment sets and the market.
#include "tablec/ContentRules.h"

#include <set>

namespace content_rules {

// ------------------------------------------------------------------ rules: items, sets, market

void itemRules(Content& c) {
    // Each item is checked by itself while the loop counts what the market and the equipment slots
    // need as a whole; the totals are judged after it, then the items with fixed ids.
    const auto& v = c.items;
    int plainPerSlot[7] = {};
    int marketGoods = 0, marketEquipment = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto it = v.row(i);
        const std::string name = "item " + std::to_string(it.id);
        if (it.slot > 6) c.error(v.where(i, "slot"), name + ": slots are 1..6 (0 for goods)");
        if (it.setId > 7) c.error(v.where(i, "setId"), name + ": sets are 1..7");
        if (it.slot == 0 && it.setId != 0) c.error(v.where(i, "setId"), name + ": goods belong to no set");
        if (it.slot != 0 && it.setId == 0) ++plainPerSlot[it.slot];
        // The price rules below concern market items only; the slot and set rules above apply to
        // every item.
        if (!it.market) continue;
        // Equipment is only counted, for the merchant rule further down, and its prices are not
        // checked here.
        if (it.slot != 0) {
            ++marketEquipment;
            continue;
        }
        // Goods wrongly given a set were reported above and do not count towards the six.
        if (it.setId == 0) ++marketGoods;
        if (it.goldPrice < 1 && it.gemPrice < 1)
            c.error(v.where(i, "goldPrice"),
                    name + ": a market lot needs a gold or a gem price (else it shows \"data error!\")");
        // Together with the check before it, this demands exactly one price: 0 and 0 fails above,
        // 100 and 5 fails here, 100 and 0 passes.
        if (it.goldPrice >= 1 && it.gemPrice >= 1)
            c.error(v.where(i, "gemPrice"), name + ": give a market lot one price, gold or gems");
    }
    // Set pieces do not fill a slot: one that has nothing but set pieces is still reported.
    for (int slot = 1; slot <= 6; ++slot)
        if (plainPerSlot[slot] == 0) c.error(v.file(), "no plain equipment piece for slot " + std::to_string(slot));
    if (marketGoods < 6)
        c.error(v.file(), "the market needs at least six goods without a set (it offers six distinct lots)");
    bool equipmentEvents = false;
    for (size_t i = 0; i < c.events.size(); ++i)
        equipmentEvents |= c.events.row(i).kind == 2 && c.events.row(i).subject == 0;
    // Market equipment is required only if such an event exists, so a table without these
    // merchants may sell none.
    if (equipmentEvents && marketEquipment == 0)
        c.error(v.file(),
                "equipment merchants (random events of kind 2 without subject) need a market-flagged equipment item");
    if (v.has(15) && v.at(15).gemPrice < 1)
        c.error(v.whereKey(15, "gemPrice"), "item 15: its gem price is the price of a return to the city");
    if (v.has(117)) {
        const auto stone = v.at(117);
        if (stone.lotQuantity < 1 || stone.gemPrice < 1)
            c.error(v.whereKey(117, "lotQuantity"),
                    "item 117: the sweep price needs a gem price and a lot quantity of 1 or more");
    }
    // Items 70..75 are the pieces of set 7, one per slot: item 72 is k = 3 and must have slot 3.
    // setRules relies on the same numbering for the combined item of each set.
    for (int k = 1; k <= 6; ++k)
        if (v.has(69 + k)) {
            const auto piece = v.at(69 + k);
            if (piece.slot != k || piece.setId != 7 || piece.market)
                c.error(v.whereKey(69 + k, "slot"), "item " + std::to_string(69 + k) + ": combined piece of slot " +
                                                        std::to_string(k) + ", set 7, not sold");
        }
}

void setRules(Content& c) {
    const auto& v = c.sets;
    static const std::set<int> kBonusTypes = {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16};
    for (size_t i = 0; i < v.size(); ++i) {
        const auto s = v.row(i);
        const std::string name = "set " + std::to_string(s.id);
        for (int k = 0; k < 6; ++k) {
            const int piece = s.pieceItemId[k];
            const std::string field = "pieceItemId" + std::to_string(k + 1);
            // A piece id of 0 or below is looked up like any other; a negative one turns into a
            // very large key and is reported as not an item.
            if (!c.items.has(static_cast<uint32_t>(piece))) {
                c.error(v.where(i, field.c_str()), name + ": piece " + std::to_string(piece) + " is not an item");
                continue;
            }
            const auto item = c.items.at(static_cast<uint32_t>(piece));
            // The position in the list fixes the slot, so the first piece needs slot 1 and the
            // sixth slot 6. This also rules out listing an item twice, and ties the items' setId
            // to the set that names them.
            if (item.slot != k + 1 || item.setId != s.id)
                c.error(v.where(i, field.c_str()), name + ": piece " + std::to_string(piece) + " must have slot " +
                                                       std::to_string(k + 1) + " and set " + std::to_string(s.id));
        }
        // A pair with type 0 and value 0 is an unused place and passes. Type 0 with a value of 5
        // is reported, because the value would go to no attribute.
        for (int k = 0; k < 5; ++k)
            if ((s.bonusType[k] != 0 || s.bonusValue[k] != 0) && !kBonusTypes.count(s.bonusType[k]))
                c.error(v.where(i, ("bonusType" + std::to_string(k + 1)).c_str()),
                        name + ": bonus type " + std::to_string(s.bonusType[k]) + " has no hero attribute");
        // Set 1 combines into item 70 and set 6 into item 75. Set 7 is made of those combined
        // pieces and has no further item, so its field must be 0.
        const int combined = s.id <= 6 ? 69 + s.id : 0;
        if (s.combinedItemId != combined)
            c.error(v.where(i, "combinedItemId"), name + ": the combined item is " + std::to_string(combined));
    }
}

}  // namespace content_rules
