// Content rules of the buildings, their levels and the technologies.
#include "tablec/ContentRules.h"

#include <algorithm>
#include <set>

namespace content_rules {

// ------------------------------------------------------------------ rules: buildings and levels

void buildingRules(Content& c) {
    // Checks both directions: first from each building down to its level records, then from each
    // level record back to a building. Problems are collected, not thrown, so one run reports them
    // all.
    const auto& b = c.buildings;
    // Buildings listed here must have exactly this maximum level; ids not in the map are free.
    // Building 4 with maximum level 6, for instance, is an error.
    static const std::map<int, int> kExactMax = {{3, 1}, {4, 5}, {6, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1}};
    // Goods already claimed by a workshop. It lives outside the loop because the uniqueness rule
    // compares different buildings.
    std::set<int> products;
    for (size_t i = 0; i < b.size(); ++i) {
        const auto r = b.row(i);
        const std::string name = "building " + std::to_string(r.id);
        if (kExactMax.count(r.id) && r.maxLevel != kExactMax.at(r.id))
            c.error(b.where(i, "maxLevel"), name + ": its maximum level is " + std::to_string(kExactMax.at(r.id)));
        if (r.id == 1 && r.maxLevel < 2)
            c.error(b.where(i, "maxLevel"), "building 1 stays in the construction list: maximum level 2 or more");
        if (r.id == 7 && r.maxLevel < 5)
            c.error(b.where(i, "maxLevel"), "building 7: technology row r needs academy level r + 1, so 5 levels");
        // These form one chain, 1 to 3 to 4 to 10, so a wrong link also cuts off the buildings
        // after it.
        static const std::map<int, int> kUnlocks = {{1, 3}, {3, 4}, {4, 10}};
        if (kUnlocks.count(r.id) && r.unlockBuilding != kUnlocks.at(r.id))
            c.error(b.where(i, "unlockBuilding"),
                    name + ": the tutorial needs it to unlock building " + std::to_string(kUnlocks.at(r.id)));
        // 0 stands for "unlocks nothing" and is let through; other values must name a row of this
        // table.
        if (r.unlockBuilding != 0 && !b.has(r.unlockBuilding))
            c.error(b.where(i, "unlockBuilding"), name + ": unlocks a building that does not exist");
        // For these buildings a record is demanded for level 1 only; higher levels may lack one.
        // The other buildings need a record for every level up to maxLevel.
        const bool builtInCode = r.id == 2 || r.id == 5 || r.id == 6 || r.id >= 30;
        for (int level = 1; level <= r.maxLevel; ++level) {
            // Level records are keyed by building id * 1000 + level in 16 bits: building 11 at
            // level 2 has key 11002.
            const uint32_t key = static_cast<uint16_t>(r.id * 1000 + level);
            if (!c.levels.has(key)) {
                if (!builtInCode || level == 1)
                    c.error(b.where(i, "maxLevel"), name + ": no level record for level " + std::to_string(level));
                // Without a record there is nothing further to check at this level, and at(key)
                // below relies on the record being there.
                continue;
            }
            const auto lv = c.levels.at(key);
            // The slots are indexed 0..2 here but the columns are named costItemId1..3, hence k +
            // 1. Item id 0 marks an unused slot.
            for (int k = 0; k < 3; ++k) {
                const std::string field = "costItemId" + std::to_string(k + 1);
                if (lv.costItemId[k] != 0 && !c.isGoods(lv.costItemId[k]))
                    c.error(c.levels.whereKey(key, field.c_str()),
                            name + " level " + std::to_string(level) + ": cost item " +
                                std::to_string(lv.costItemId[k]) + " is not a goods item");
                // k > 0 means slots 2 and 3. Item 1 is gold, and a discount that looks at slot 1
                // alone would miss it there.
                if (k > 0 && lv.costItemId[k] == 1)
                    c.error(c.levels.whereKey(key, field.c_str()),
                            name + " level " + std::to_string(level) +
                                ": gold goes in cost slot 1, where the gold discount applies");
            }
            if (r.id >= 11 && r.id <= 17) {
                if (lv.productId < 3 || lv.productId > 9)
                    c.error(c.levels.whereKey(key, "productId"), name + ": a workshop produces one of goods 3..9");
                // Only level 1 claims the goods. If each level did, a workshop making goods 5 at
                // levels 1 and 2 would clash with itself.
                if (level == 1) {
                    if (!products.insert(lv.productId).second)
                        c.error(c.levels.whereKey(key, "productId"),
                                name + ": another workshop already makes goods " + std::to_string(lv.productId));
                } else if (c.levels.has(static_cast<uint16_t>(r.id * 1000 + 1)) &&
                           c.levels.at(static_cast<uint16_t>(r.id * 1000 + 1)).productId != lv.productId) {
                    // Compared with level 1 and not with the level before, so one deviating level
                    // gives one error. When the level 1 record is missing the comparison is
                    // skipped, since that gap has been reported already.
                    c.error(c.levels.whereKey(key, "productId"),
                            name + ": a workshop makes the same goods at every level");
                }
            }
        }
    }
    // Finds leftovers the first loop can't see, because that one only asks for levels up to
    // maxLevel. With maxLevel 5, a record for level 6 is caught here.
    for (size_t i = 0; i < c.levels.size(); ++i) {
        const auto lv = c.levels.row(i);
        // The order matters: has() is tested first, so at() is only called for a building that
        // exists.
        if (!b.has(lv.buildingId) || lv.level < 1 || lv.level > b.at(lv.buildingId).maxLevel)
            c.error(c.levels.where(i, "level"), "level record of building " + std::to_string(lv.buildingId) +
                                                    " level " + std::to_string(lv.level) +
                                                    " belongs to no building level");
    }
}

// ------------------------------------------------------------------ rules: technologies

void technologyRules(Content& c) {
    // Works in stages: the first loop checks each row alone and collects the links, and the later
    // ones need the complete link maps to compare technologies with each other.
    const auto& v = c.keji;
    // Both maps get an entry for every technology, even with an empty list, so count(id) also
    // answers whether that technology exists.
    std::map<int, std::vector<int>> pre, succ;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto t = v.row(i);
        pre[t.id] = idList(text(t.prerequisites));
        succ[t.id] = idList(text(t.successors));
        const bool production = t.id <= 25;
        // Compares two truth values, so it fails both ways: id 10 outside category 1 and id 30
        // inside it are both errors.
        if (production != (t.category == 1))
            c.error(v.where(i, "category"),
                    "technology " + std::to_string(t.id) + ": category 1 is exactly the production tree, ids 1..25");
        if (t.effectType < 1 || t.effectType > 9)
            c.error(v.where(i, "effectType"), "technology " + std::to_string(t.id) + ": effect types are 1..9");
        if (t.effectType == 4) {
            const int value = static_cast<int>(t.effectValue);
            // A maximum stamina equal to one of these would not survive a start of the game, so a
            // technology must not grant it.
            for (int rewritten : {100, 120, 180, 300, 500})
                if (value == rewritten)
                    c.error(v.where(i, "effectValue"), "technology " + std::to_string(t.id) + ": maximum stamina " +
                                                           std::to_string(value) + " is rewritten at every start");
            // True when exactly one side holds: technology 19 with another value, or another
            // technology with 1600.
            if ((t.id == 19) != (value == 1600))
                c.error(
                    v.where(i, "effectValue"),
                    "the maximum stamina of 1600 belongs to technology 19 (start-up maps 400 to 1600 once it is studied)");
        }
        // Both ends are excluded: a factor of 1 would save nothing and 0 would make actions free.
        if (t.effectType == 3 && !(t.effectValue > 0 && t.effectValue < 1))
            c.error(v.where(i, "effectValue"),
                    "technology " + std::to_string(t.id) + ": stamina cost factors lie between 0 and 1");
        if (t.effectType == 5 && t.effectValue == 0)
            c.error(v.where(i, "effectValue"),
                    "technology " + std::to_string(t.id) + ": encounter factor 0 means the default, not none");
        if (t.goldCost < 1 || t.gemPrice < 1)
            c.error(v.where(i, "goldCost"),
                    "technology " + std::to_string(t.id) + ": needs a gold cost and a gem price");
    }
    // Prerequisites and successors mirror each other, every id exists, no cycles, all reachable.
    for (size_t i = 0; i < v.size(); ++i) {
        const int id = v.row(i).id;
        // A missing successor is reported by the first branch, so pre[s] is only indexed for ids
        // that exist and adds no entries to the map. The loop over prerequisites does the same
        // with succ.
        for (int s : succ[id]) {
            if (!pre.count(s))
                c.error(v.where(i, "successors"),
                        "technology " + std::to_string(id) + ": successor " + std::to_string(s) + " does not exist");
            else if (std::find(pre[s].begin(), pre[s].end(), id) == pre[s].end())
                c.error(v.where(i, "successors"), "technology " + std::to_string(id) + " lists " + std::to_string(s) +
                                                      " as a successor, but " + std::to_string(s) +
                                                      " does not list it as a prerequisite");
        }
        for (int p : pre[id]) {
            if (!succ.count(p))
                c.error(v.where(i, "prerequisites"),
                        "technology " + std::to_string(id) + ": prerequisite " + std::to_string(p) + " does not exist");
            else if (std::find(succ[p].begin(), succ[p].end(), id) == succ[p].end())
                c.error(v.where(i, "prerequisites"), "technology " + std::to_string(id) + " needs " +
                                                         std::to_string(p) + ", which does not list it as a successor");
        }
    }
    // Technologies 1 and 26 are the starting points. Any other technology without prerequisites is
    // never added, so it is reported below.
    std::set<int> reached = {1, 26};
    // Repeats until a pass adds nothing. A technology joins once all its prerequisites are in:
    // with 2 needing 1 and 3 needing 1 and 2, 2 joins first, then 3. Members of a cycle wait for
    // each other and stay out.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [id, ps] : pre)
            if (!reached.count(id) && !ps.empty() &&
                std::all_of(ps.begin(), ps.end(), [&](int p) { return reached.count(p) != 0; }))
                reached.insert(id), grew = true;
    }
    for (size_t i = 0; i < v.size(); ++i)
        if (!reached.count(v.row(i).id))
            c.error(v.where(i, "prerequisites"),
                    "technology " + std::to_string(v.row(i).id) +
                        " can never become available (a cycle or a missing chain from 1 or 26)");
    // Effect type 1 carries a fight position in effectValue. Position 1 is not asked for; each of
    // 2 to 6 needs at least one technology, and since no single row is to blame, the error names
    // the file.
    std::set<int> positions;
    for (size_t i = 0; i < v.size(); ++i)
        if (v.row(i).effectType == 1) positions.insert(static_cast<int>(v.row(i).effectValue));
    for (int p = 2; p <= 6; ++p)
        if (!positions.count(p)) c.error(v.file(), "no technology unlocks fight position " + std::to_string(p));
}

}  // namespace content_rules
