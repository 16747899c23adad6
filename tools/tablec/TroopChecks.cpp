// Content rules of the troops and of the monsters the maps draw.
#include "tablec/ContentRules.h"

#include <set>

#include "map/WorldMapRules.h"

namespace content_rules {

// ------------------------------------------------------------------ rules: troops and monsters

void troopRules(Content& c) {
    const auto& v = c.troops;
    int weak = 0;
    // Starts below any power a roaming monster can have here, so the first one passes the order
    // check.
    double lastPower = -1;
    int lastPowerId = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto t = v.row(i);
        const std::string name = "troop " + std::to_string(t.id);
        if (t.speed < 1) c.error(v.where(i, "speed"), name + ": speed must be at least 1");
        // Ids 5001 to 5017 take the player branch, which ends in its own continue: they never
        // reach the monster checks and don't count towards weak or the power order.
        const bool player = t.id >= 5001 && t.id <= 5017;
        if (player) {
            if (t.leadership < 1) c.error(v.where(i, "leadership"), name + ": a player troop needs a leadership cost");
            if (t.id <= 5005 && t.mapNumber != 0)
                c.error(v.where(i, "mapNumber"), name + ": barracks troops carry map number 0");
            for (int k = 0; k < 3; ++k) {
                // Zero marks an empty slot and is accepted. Columns are numbered from 1, so k = 0
                // is reported under costItemId1.
                if (t.costItemId[k] != 0 && !c.isGoods(t.costItemId[k]))
                    c.error(v.where(i, ("costItemId" + std::to_string(k + 1)).c_str()),
                            name + ": cost item " + std::to_string(t.costItemId[k]) + " is not a goods item");
                if (k > 0 && t.costItemId[k] == 1)
                    c.error(v.where(i, ("costItemId" + std::to_string(k + 1)).c_str()),
                            name + ": gold goes in cost slot 1, where the gold discount applies");
            }
            continue;
        }
        if (t.leadership != 0) c.error(v.where(i, "leadership"), name + ": monsters have leadership 0");
        // These two ids leave the loop before the attack x speed minimum, so their power is not
        // checked.
        if (t.id == 56 || t.id == 999) {
            if (t.mapNumber != 0)
                c.error(v.where(i, "mapNumber"), name + ": the dragons stay out of every pool (map number 0)");
            if (t.ranged) c.error(v.where(i, "ranged"), name + ": the dragons are not ranged");
            if (t.special) c.error(v.where(i, "special"), name + ": the special flag would skip the boss rules");
            if (t.id == 56 && t.imageId != 56)
                c.error(v.where(i, "imageId"), name + ": the opening battle draws guaiwu/56");
            continue;
        }
        // Widened before multiplying so that large values can't overflow int. Attack 30 with speed
        // 3 gives 90 and is reported; 25 with speed 4 gives exactly 100 and passes.
        if (static_cast<int64_t>(t.attack) * t.speed < 100)
            c.error(v.where(i, "attack"),
                    name + ": attack x speed must reach 100 (monster counts divide by the power)");
        if (t.mapNumber == 0) continue;  // bosses: never pooled, never scanned
        // The count covers all rows, player troops and dragons included: with 80 rows, id 79
        // passes and id 80 is reported.
        if (t.id >= v.size())
            c.error(v.where(i, "id"), name + ": roaming monsters need ids below the table's row count (" +
                                          std::to_string(v.size()) + "), or the pool scans never see them");
        const double power = static_cast<double>(t.attack) * t.speed / 100.0;
        if (power <= 6) ++weak;
        // Compares with the previous roaming row in table order; equal powers pass.
        if (power < lastPower)
            c.error(v.where(i, "attack"), name + ": roaming monster ids must rise with power (" +
                                              std::to_string(power) + " is below troop " + std::to_string(lastPowerId) +
                                              ")");
        // Moves on even after an error, so powers 5, 3, 4 report only the 3.
        lastPower = power;
        lastPowerId = t.id;
    }
    if (weak == 0)
        c.error(v.file(),
                "no roaming monster with power (attack x speed / 100) of 6 or less: map 17 and trial floor 1 need one");
    // The has test guards at; a table without 5017 gets no error from this rule.
    if (v.has(5017) && !v.at(5017).special)
        c.error(v.whereKey(5017, "special"), "troop 5017 (field barracks) must be special");
}

// Every map that draws monsters has some: every world map but 17 (pooled by power) and 24 (no
// fights) meets camps, strongholds or random encounters; the trial ground draws from maps 2, 6
// and 10, and resource points from their own map.
void monsterPools(Content& c) {
    std::set<int> needed = {2, 6, 10};
    for (int m = worldmap::kFirstMap; m <= worldmap::kLastMap; ++m)
        if (m != worldmap::kPowerScaledMap && m != worldmap::kActivityMap) needed.insert(m);
    // Added after the exclusions above, so a resource point on map 17 or 24 makes that map needed
    // again.
    for (size_t i = 0; i < c.res.size(); ++i) needed.insert(c.res.row(i).mapNumber);
    // The set merges repeats, so a map shared by several resource points is reported once, in
    // ascending map order.
    for (int m : needed)
        if (c.poolSize(m) == 0)
            c.error(c.troops.file(),
                    "no monster roams map " + std::to_string(m) + " (mapNumber " + std::to_string(m) + ")");
}

}  // namespace content_rules
