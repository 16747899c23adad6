// Content rules of the smaller tables.
#include "tablec/ContentRules.h"

#include <algorithm>
#include <regex>

namespace content_rules {

// ------------------------------------------------------------------ rules: the smaller tables

void smallTableRules(Content& c) {
    // Resource points: kinds 1..5, maps 1..13, an early cheap one for the offer draws.
    bool early = false;
    // Every table is checked in its own block; the local totals and flags of one block do not
    // reach into the next, so blocks can be changed separately.
    for (size_t i = 0; i < c.res.size(); ++i) {
        const auto r = c.res.row(i);
        if (r.kind < 1 || r.kind > 5)
            c.error(c.res.where(i, "kind"), "resource point " + std::to_string(r.id) + ": kinds are 1..5");
        if (r.mapNumber < 1 || r.mapNumber > 13)
            c.error(c.res.where(i, "mapNumber"),
                    "resource point " + std::to_string(r.id) + ": defenders come from maps 1..13");
        // One matching row is enough for the whole table: map 3 at level 2 sets the flag, map 3 at
        // level 3 or map 4 at level 1 does not.
        early |= r.mapNumber <= 3 && r.level <= 2;
    }
    if (!early)
        c.error(c.res.file(),
                "no resource point of map 3 or lower and level 2 or lower (the first offers draw from those)");
    // Random events: subjects exist, amounts and prices fit the kind, descriptions fit the subject.
    static const std::regex kConversion("%[-+ #0]*[0-9]*(\\.[0-9]+)?[a-zA-Z%]");
    for (size_t i = 0; i < c.events.size(); ++i) {
        const auto e = c.events.row(i);
        const std::string name = "event " + std::to_string(e.id);
        if (e.kind < 1 || e.kind > 6) c.error(c.events.where(i, "kind"), name + ": kinds are 1..6");
        // Kind 2 is missing on purpose of the rule: its subject is optional, and the tests below
        // treat it by whether one is given. Kind 3 must have none.
        const bool needsSubject = e.kind == 1 || e.kind == 4 || e.kind == 5 || e.kind == 6;
        // The three tests form one chain, so a wrong subject gives a single report. The last link
        // is reached with a subject of 0 only for kinds that allow it, and there 0 is skipped.
        if (e.kind == 3 && e.subject != 0)
            c.error(c.events.where(i, "subject"), name + ": a hero offer has no subject");
        else if (needsSubject && e.subject == 0)
            c.error(c.events.where(i, "subject"), name + ": this kind needs a subject");
        else if (e.subject != 0 && (e.kind == 4 ? !(e.subject >= 5001 && e.subject <= 5017) : !c.isGoods(e.subject)))
            c.error(c.events.where(i, "subject"),
                    name + ": subject " + std::to_string(e.subject) +
                        (e.kind == 4 ? " is not a player troop" : " is not a goods item"));
        if ((e.kind == 2 || e.kind == 4 || e.kind == 5) && !(e.amount > 0))
            c.error(c.events.where(i, "amount"), name + ": the amount gained is above 0");
        if (e.kind == 6 && !(e.amount < 0))
            c.error(c.events.where(i, "amount"), name + ": a sale takes goods (negative amount)");
        // Kind 4 costs gold in every case, kind 2 only when it names a subject. A kind 2 event
        // without a subject may have gold of either sign.
        if ((e.kind == 2 && e.subject != 0) || e.kind == 4) {
            if (e.gold >= 0) c.error(c.events.where(i, "gold"), name + ": the player pays (negative gold)");
        }
        if (e.kind == 6 && e.gold <= 0) c.error(c.events.where(i, "gold"), name + ": a sale pays gold (positive)");
        std::string description = text(e.description);
        int strings = 0, others = 0;
        // Each match adds 1 to one of the two counters, chosen by its last letter; the comparison
        // yields 0 for "%%", which takes no argument. "%s finds %d" gives one string and one
        // other.
        for (std::sregex_iterator m(description.begin(), description.end(), kConversion), end; m != end; ++m)
            (m->str().back() == 's' ? strings : others) += m->str() != "%%";
        // With a subject the description needs one string conversion and no other, because one
        // argument, the name, is supplied. Without a subject both counters must be 0.
        if (e.subject != 0 ? (strings != 1 || others != 0) : (strings + others != 0))
            c.error(c.events.where(i, "description"),
                    name + (e.subject != 0 ? ": the description holds exactly one %s, the subject's name"
                                           : ": without a subject the description is shown raw and holds no %"));
    }
    // Achievements: claimable points reach the last points reward (148).
    int points = 0;
    for (size_t i = 0; i < c.achieve.size(); ++i) {
        const auto a = c.achieve.row(i);
        const std::string name = "achievement " + std::to_string(a.id);
        if (a.points < 1) c.error(c.achieve.where(i, "points"), name + ": worth at least one point");
        if (a.type < 1 || a.type > 14) c.error(c.achieve.where(i, "type"), name + ": types are 1..14");
        if (a.type == 1 && (a.param < 1 || a.param > 3))
            c.error(c.achieve.where(i, "param"), name + ": trial difficulty 1..3");
        // The grid has five technologies in a row, so param - 1 must divide by 5: 11 gives 10 and
        // passes, 12 gives 11 and fails.
        if (a.type == 4 && (a.param < 1 || a.param > 46 || (a.param - 1) % 5 != 0))
            c.error(c.achieve.where(i, "param"), name + ": the first technology of a grid row (1, 6, .., 46)");
        if (a.type == 6 && (a.param < 3 || a.param > 5))
            c.error(c.achieve.where(i, "param"), name + ": only grades 3..5 are reported");
        if (a.type == 7 && (a.param < 1 || a.param > 2))
            c.error(c.achieve.where(i, "param"), name + ": 1 gold or 2 gem refreshes");
        if (a.type == 10 && a.param > 5) c.error(c.achieve.where(i, "param"), name + ": resource kinds 0..5");
        // Types 3 and 13 are left out of the sum, so adding points to them does not help to reach
        // the limit below.
        if (a.type != 13 && a.type != 3) points += a.points;
    }
    if (points < 148)
        c.error(c.achieve.file(),
                "claimable achievements add up to " + std::to_string(points) + " points; the rewards run to 148");
    // Shop.
    int lastHours = 1;
    // Goes by id and not by row, since the caps have to rise in the order of the ids wherever
    // their rows stand. Ids without a row are skipped, and the next cap is compared with the last
    // one present.
    for (int id = 1; id <= 14; ++id) {
        if (!c.shop.has(static_cast<uint32_t>(id))) continue;
        const auto s = c.shop.at(static_cast<uint32_t>(id));
        if (id <= 9 && (s.kind != 1 || !c.isGoods(s.subject)))
            c.error(c.shop.whereKey(static_cast<uint32_t>(id), "subject"),
                    "offer " + std::to_string(id) + ": a goods offer (kind 1) of a goods item");
        if (id >= 10) {
            if (s.kind != 2)
                c.error(c.shop.whereKey(static_cast<uint32_t>(id), "kind"),
                        "offer " + std::to_string(id) + ": offline caps are kind 2");
            if (s.subject <= lastHours)
                c.error(c.shop.whereKey(static_cast<uint32_t>(id), "subject"),
                        "offer " + std::to_string(id) + ": offline caps rise strictly from more than 1 hour");
            // Updated even after a report. Caps of 4, 2, 3 therefore give one error, at the 2,
            // because the 3 is compared with that 2.
            lastHours = s.subject;
        }
    }
    for (size_t i = 0; i < c.shop.size(); ++i) {
        const auto s = c.shop.row(i);
        if (s.gemPrice < 1)
            c.error(c.shop.where(i, "gemPrice"), "offer " + std::to_string(s.id) + ": needs a gem price");
        if (s.kind == 3 && (s.subject < 1 || s.subject > 24 || text(s.picture).empty()))
            c.error(c.shop.where(i, "subject"),
                    "offer " + std::to_string(s.id) + ": a map offer names a map 1..24 and a picture");
        // Only ids above 14 are tested, as 1 to 9 had their goods test above and 10 to 14 must be
        // of kind 2.
        if (s.kind == 1 && s.id > 14 && !c.isGoods(s.subject))
            c.error(c.shop.where(i, "subject"),
                    "offer " + std::to_string(s.id) + ": " + std::to_string(s.subject) + " is not a goods item");
    }
    // Gem products: cards 1..3 at levels 3, 2, 1; random products stay within 600; 10 sets the rate.
    for (size_t i = 0; i < c.gems.size(); ++i) {
        const auto g = c.gems.row(i);
        // Ids 1, 2 and 3 give 4 - 1 = 3, 2 and 1; any other product must have card level 0.
        const int card = g.id >= 1 && g.id <= 3 ? 4 - g.id : 0;
        if (g.cardLevel != card)
            c.error(c.gems.where(i, "cardLevel"),
                    "product " + std::to_string(g.id) + ": card level " + std::to_string(card));
        if (g.randomGems && g.gems > 600)
            c.error(c.gems.where(i, "gems"),
                    "product " + std::to_string(g.id) + ": a random product grants at most 600 gems");
        if (g.id == 10 && (g.price < 1 || g.gems < 1))
            c.error(c.gems.where(i, "price"), "product 10 sets the exchange rate: price and gems of 1 or more");
    }
    // gem.bin is never read; it mirrors gem_android.bin row for row.
    const CompiledTable* copy = c.tables.find("gem");
    const CompiledTable* original = c.tables.find("gem_android");
    // Running to the larger row count makes surplus rows in either table a difference. The order
    // of the conditions matters: the two bounds tests keep rows[i] from being read past the end of
    // the shorter table.
    for (size_t i = 0; i < std::max(copy->rowCount(), original->rowCount()); ++i)
        if (i >= copy->rowCount() || i >= original->rowCount() || copy->rows[i] != original->rows[i]) {
            // If the copy is the shorter one it has no row i to point at, so the whole file is
            // named. With 5 rows against 7 this happens at i = 5.
            c.error(i < copy->rowCount() ? c.gemCopy.where(i, "id") : c.gemCopy.file(),
                    "gem.csv is a copy of gem_android.csv; they differ from this row on");
            // One inserted row shifts all later ones, so reporting more than the first difference
            // would only add noise.
            break;
        }
}

}  // namespace content_rules
