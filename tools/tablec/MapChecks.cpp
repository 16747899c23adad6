// Content rules of the maps, the strongholds and what the tile maps place.
#include "tablec/ContentRules.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "map/WorldMapRules.h"

namespace fs = std::filesystem;

namespace content_rules {

// ------------------------------------------------------------------ rules: maps, strongholds, campaign

void mapRecords(Content& c) {
    // Each breach is reported and the loop goes on, so one run lists the faults of all rows.
    // where(i, field) ties a message to its row and column.
    const auto& v = c.maps;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto m = v.row(i);
        // Testing the minimum against both 1 and the maximum also keeps the maximum at 1 or more.
        // A group of 2 to 2 passes, 3 to 2 and 0 to 4 do not.
        if (m.minMonsters < 1 || m.minMonsters > m.maxMonsters)
            c.error(v.where(i, "minMonsters"), "map " + std::to_string(m.id) + ": groups need 1 <= minimum <= maximum");
        if (m.storyId != 0 && !c.storyHasLine(m.storyId, 1))
            c.error(v.where(i, "storyId"),
                    "map " + std::to_string(m.id) + ": story " + std::to_string(m.storyId) + " has no line 1");
    }
}

// Works in two stages: the first loop judges each stronghold by itself, the second gathers what
// the whole table unlocks and looks for maps and troops left out. The second stage needs every
// row, so it cannot be folded into the first loop's checks.
void strongholdRecords(Content& c) {
    const auto& v = c.strongholds;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto s = v.row(i);
        const std::string name = "stronghold " + std::to_string(s.id);
        if (s.waves < 1 || s.waves > 5) c.error(v.where(i, "waves"), name + ": 1..5 waves");
        if (s.bossId != 0) {
            // Id 999 is tested first so that it gets its own message whatever its troop record
            // holds. For other ids has() guards at(), and a leadership of 0 is what marks a troop
            // as a monster.
            if (s.bossId == 999) c.error(v.where(i, "bossId"), name + ": the lair dragon cannot lead a stronghold");
            else if (!c.troops.has(s.bossId) || c.troops.at(s.bossId).leadership != 0)
                c.error(v.where(i, "bossId"), name + ": boss " + std::to_string(s.bossId) + " is not a monster");
        }
        // The strings serve twice: they name the column for where() and choose the member to read.
        // Anything other than "reward" reads the cost, so a third column here needs a case of its
        // own.
        for (const char* field : {"reward", "cost"}) {
            const std::string list = text(std::strcmp(field, "reward") == 0 ? s.reward : s.cost);
            for (const auto& [id, count] : pairList(list)) {
                if (!c.isGoods(id))
                    c.error(v.where(i, field),
                            name + ": " + field + " names " + std::to_string(id) + ", which is not a goods item");
                // Independent of the goods test above, so a pair with an unknown item and a count
                // of 0 yields two reports.
                if (count < 1) c.error(v.where(i, field), name + ": " + field + " counts start at 1");
            }
        }
        // Same scheme as for reward and cost: the column name picks the member, and 0 stands for
        // no story.
        for (const char* field : {"storyBefore", "storyAfter"}) {
            const int storyId = std::strcmp(field, "storyBefore") == 0 ? s.storyBefore : s.storyAfter;
            if (storyId != 0 && !c.storyHasLine(storyId, 1))
                c.error(v.where(i, field), name + ": story " + std::to_string(storyId) + " has no line 1");
        }
        // Having a map record is not enough. The power-scaled map, map 19 and the activity map are
        // refused as targets even when they exist, and 0 means that the stronghold opens no map.
        if (s.unlockMap != 0 && (!c.maps.has(s.unlockMap) || s.unlockMap == worldmap::kPowerScaledMap ||
                                 s.unlockMap == 19 || s.unlockMap == worldmap::kActivityMap))
            c.error(v.where(i, "unlockMap"),
                    name + ": map " + std::to_string(s.unlockMap) + " is not opened by strongholds");
        // The range test and the table test are both needed: 5018 fails even if such a troop
        // exists, and 5010 fails if the troop table lacks it.
        if (s.unlockTroop != 0 && (s.unlockTroop < 5006 || s.unlockTroop > 5017 || !c.troops.has(s.unlockTroop)))
            c.error(v.where(i, "unlockTroop"),
                    name + ": unlocks troop " + std::to_string(s.unlockTroop) + " (stronghold unlocks are 5006..5017)");
        if (s.unlockMap == 25 && s.storyAfter != 198)
            c.error(v.where(i, "storyAfter"), name + ": the map-25 unlocker plays the ending, story 198");
    }
    // The unlock chain: every map that strongholds open is opened by one.
    std::set<int> opened, unlockedTroops;
    // Rows that unlock nothing add a 0 to the sets. That does not disturb the lookups below, whose
    // ids start at 2 and 5006.
    for (size_t i = 0; i < v.size(); ++i)
        opened.insert(v.row(i).unlockMap), unlockedTroops.insert(v.row(i).unlockTroop);
    std::vector<int> chain = range(2, 16);
    // Maps 17, 19 and 24 are left out because the row rule above refuses them as targets;
    // requiring them here would make the two rules contradict each other. Change both places
    // together.
    for (int m : {18, 20, 21, 22, 23, 25}) chain.push_back(m);
    requireIds(c, v.file(), "maps no stronghold opens", chain, [&](int m) { return opened.count(m) != 0; });
    requireIds(c, v.file(), "troops no stronghold unlocks", range(5006, 5017),
               [&](int t) { return unlockedTroops.count(t) != 0; });
    if (c.storyLength(198) < 6)
        c.error(c.story.file(), "story 198 (the ending) needs six lines: the ending picture follows line 5");
}

// What the tile maps place, against the stronghold table and the rules tied to maps.
void worldMapRules(Content& c) {
    // Works in two passes. The first walks the tile maps, checks their objects and records in
    // c.entranceOf where each stronghold stands; the second walks the stronghold table and
    // compares it with those positions. The order matters: before the first pass is complete, a
    // stronghold could look as if it stood on no map.
    if (!c.hasMaps()) return;
    const auto& v = c.strongholds;
    for (auto& [id, map] : c.worldMaps) {
        const SourceLocation file{map.file, 0, 0};
        // A map that did not load has no usable size or objects, so one report replaces the series
        // of follow-up errors the checks below would give.
        if (!map.loaded) {
            c.error(file, "map " + std::to_string(id) + ": no tile map");
            continue;
        }
        if (map.tileWidth != worldmap::kTileSize || map.tileHeight != worldmap::kTileSize)
            c.error(file, "world maps use 128 x 128 tiles");
        if (map.width < 6 || map.height < 11) c.error(file, "a world map covers at least the screen (6 x 11 tiles)");
        if (!map.hasObjectGroup) c.error(file, "no object group named \"object\"");
        int portals = 0, explorable = 0;
        // Shared by all kinds of object on this map, so a chest and a camp on the same pixel also
        // clash. It starts empty for each map.
        std::set<std::pair<int, int>> positions;
        for (const MapObject& o : map.objects) {
            const SourceLocation at{map.file, o.line, 0};
            // insert() reports through second whether the position was new; false means that an
            // earlier object already holds it.
            if (!positions.insert({o.x, o.y}).second)
                c.error(at, "two objects at (" + std::to_string(o.x) + ", " + std::to_string(o.y) + ")");
            if (id == worldmap::kActivityMap && o.kind != worldmap::objectkind::kPortal &&
                o.kind != worldmap::objectkind::kResChest)
                c.error(at, "map 24 holds only the portal and resource chests");
            // The five kinds that must lie within the map's bounds. Objects of other kinds may
            // stand outside without a report.
            const bool touched = o.kind == worldmap::objectkind::kPortal || o.kind == worldmap::objectkind::kCamp ||
                                 o.kind == worldmap::objectkind::kEquipChest ||
                                 o.kind == worldmap::objectkind::kResChest || o.kind == worldmap::objectkind::kEntrance;
            // Positions are in pixels while the map's size is in tiles, hence the multiplication.
            // A map 6 tiles wide has 6 x 128 = 768 pixels, so x may run from 0 to 767 and 768 is
            // already outside.
            if (touched && (o.x < 0 || o.y < 0 || o.x >= map.width * worldmap::kTileSize ||
                            o.y >= map.height * worldmap::kTileSize))
                c.error(at, "object at (" + std::to_string(o.x) + ", " + std::to_string(o.y) +
                                ") lies outside the map's " + std::to_string(map.width * worldmap::kTileSize) + " x " +
                                std::to_string(map.height * worldmap::kTileSize) +
                                " pixels: the party never reaches it");
            if (o.kind == worldmap::objectkind::kPortal) ++portals;
            // These three kinds count towards exploration at once. Entrances are counted further
            // down, once their stronghold id is known.
            if (o.kind == worldmap::objectkind::kCamp || o.kind == worldmap::objectkind::kEquipChest ||
                o.kind == worldmap::objectkind::kResChest)
                ++explorable;
            // From here on the loop body deals with entrances alone.
            if (o.kind != worldmap::objectkind::kEntrance) continue;
            int sid = 0;
            // std::stoi throws invalid_argument when the name does not start with a number and
            // out_of_range when the number is too large for an int. Both derive from logic_error,
            // so one handler covers them.
            try {
                sid = std::stoi(o.name);
            } catch (const std::logic_error&) {
                c.error(at, "stronghold entrance without a stronghold id as its name");
                continue;
            }
            // Skipping unknown ids keeps them out of c.entranceOf, which lets the later lookups
            // with v.at() rely on every recorded id having a row.
            if (!v.has(static_cast<uint32_t>(sid))) {
                c.error(at, "stronghold " + std::to_string(sid) + " is not in " + v.file().file);
                continue;
            }
            // Counted per entrance, before the check for an earlier one, so a second entrance to
            // the same stronghold raises the number too.
            if (worldmap::countsAsExplorable(sid)) ++explorable;
            // The first entrance met for an id stays; a later one does not replace its map or
            // position in the checks below.
            if (!c.entranceOf.count(sid)) c.entranceOf[sid] = {id, o};
            // With the formula in the message, id 140 gives 14000000 - 13900000 = 100000 health,
            // while 139 would give 0 and smaller ids a negative value.
            if (id == 19 && sid < 140)
                c.error(at,
                        "map 19 strongholds have ids of 140 and more (their wall has id x 100000 - 13900000 health)");
            // Leaves maps 13 to 20 and those from 24 up; the activity map's own rule above still
            // refuses any entrance there.
            if (sid == worldmap::kFieldBarracks && (id < 13 || (id >= 21 && id <= 23)))
                c.error(at, "the field barracks stands on map 13 or later, not on maps 21..23");
            if (sid == worldmap::kFieldTavern && (id < 15 || (id >= 21 && id <= 23)))
                c.error(at, "the field tavern stands on map 15 or later, not on maps 21..23");
        }
        // Both zero and several portals are faults, so the count is compared with 1 instead of
        // being tested for presence.
        if (portals != 1)
            c.error(file, "map " + std::to_string(id) + ": exactly one start portal, found " + std::to_string(portals));
        if (explorable == 0)
            c.error(file,
                    "map " + std::to_string(id) + ": nothing to explore (the exploration percentage divides by it)");
    }
    // Strongholds tied to a map by the rules.
    auto mapOf = [&](int sid) { return c.entranceOf.count(sid) ? c.entranceOf.at(sid).first : 0; };
    for (size_t i = 0; i < v.size(); ++i) {
        const auto s = v.row(i);
        const int m = mapOf(s.id);
        const std::string name = "stronghold " + std::to_string(s.id);
        // Without a map the comparisons below would only repeat the same fault in other words, so
        // the row ends here.
        if (m == 0) {
            c.error(v.where(i, "id"), name + " stands on no map");
            continue;
        }
        // An unlock that is missing from the troop table is passed over, since strongholdRecords
        // already reports it and at() needs an existing row.
        if (s.unlockTroop != 0 && c.troops.has(s.unlockTroop) && c.troops.at(s.unlockTroop).mapNumber != m)
            c.error(v.where(i, "unlockTroop"), name + ": stands on map " + std::to_string(m) + ", but troop " +
                                                   std::to_string(s.unlockTroop) + " names map " +
                                                   std::to_string(c.troops.at(s.unlockTroop).mapNumber) +
                                                   " on its locked barracks cell");
        if ((m == worldmap::kPowerScaledMap || m == 19) && (s.unlockMap != 0 || s.unlockTroop != 0))
            c.error(v.where(i, "unlockMap"), name + ": strongholds of maps 17 and 19 come back and unlock nothing");
        const std::string reward = text(s.reward);
        // The search text ends at the #, so the item is compared and the count after it is not.
        if (s.unlockMap == 15 && reward.find("194#") == std::string::npos)
            c.error(v.where(i, "reward"), name + ": the map-15 unlocker gives the field-tavern key (194#1)");
    }
    // has() comes first because whereKey() needs a row to point at. A stronghold 112 that stands
    // nowhere gives 0 here and is reported by this rule as well.
    if (v.has(112) && mapOf(112) != 18)
        c.error(v.whereKey(112, "id"), "stronghold 112 stands on map 18 (it grants the map-18 hero)");
    if (v.has(147) && mapOf(147) != 23)
        c.error(v.whereKey(147, "id"), "stronghold 147 stands on map 23 (its story announces the map-23 hero)");
    // The field-barracks key: the map-13 entrance stored at (10702, 6816).
    bool key186 = false;
    // The stronghold is found by its map and exact pixel position, not by its id. Moving that
    // entrance by a single pixel in the tile map makes the search fail and leads to the report
    // after the loop.
    for (const auto& [sid, where] : c.entranceOf)
        if (where.first == 13 && where.second.x == 10702 && where.second.y == 6816) {
            key186 = true;
            if (text(v.at(static_cast<uint32_t>(sid)).reward).find("186#") == std::string::npos)
                c.error(v.whereKey(static_cast<uint32_t>(sid), "reward"),
                        "the map-13 stronghold at (10702, 6816) gives the field-barracks key (186#1)");
        }
    // The count guards at(), which throws for a map that is not there.
    if (!key186 && c.worldMaps.count(13))
        c.error({c.worldMaps.at(13).file, 0, 0}, "map 13 needs its stronghold at (10702, 6816)");
    for (int m : {21, 22}) {
        int entrances = 0;
        // The comparison adds 1 or 0. As c.entranceOf is keyed by stronghold id, this counts
        // different strongholds, not entrance objects.
        for (const auto& [sid, where] : c.entranceOf) entrances += where.first == m;
        if (entrances < 2)
            c.error({c.worldMaps.at(m).file, 0, 0},
                    "map " + std::to_string(m) + " needs two or more strongholds (its skill-book rewards)");
    }
}

// The fog map covers every world map plus one cell, in one 16-tile set.
void fogMapRules(Content& c) {
    if (!c.hasMaps()) return;
    const std::string path = c.sources.resourceDir + "/" + worldmap::kFogMapFile;
    if (!fs::exists(path)) return c.error({path, 0, 0}, "no fog map");
    const std::optional<engine::TmxMap> fog = readTileMap(path, c.diagnostics);
    // readTileMap was given the diagnostics to report to, so nothing is added here when it returns
    // no map.
    if (!fog) return;
    const int w = fog->width, h = fog->height;
    if (fog->tileWidth != worldmap::kTileSize || fog->tileHeight != worldmap::kTileSize)
        c.error({path, 0, 0}, "fog tiles are 128 x 128");
    // A fog id f = x * W + y gives back x = f / W and y = f mod W only while y stays below W. With
    // W = 10 and y = 12, cell (0, 12) would decode as (1, 2).
    if (h > w) c.error({path, 0, 0}, "the fog map is no taller than wide (fog ids decode as (f / W, f mod W))");
    // This is the id of the last cell, the largest one. A 256 x 256 map ends at 255 * 256 + 255 =
    // 65535 and just fits; a width of 257 starts its last column at 256 * 257 = 65792 and does
    // not.
    if ((w - 1) * w + (h - 1) > 65535) c.error({path, 0, 0}, "fog ids of this size do not fit in 16 bits");
    // empty() must come before front(). In a tile map gid 0 means an empty cell, so the first tile
    // has gid 1.
    if (fog->tilesets.empty() || fog->tilesets.front().firstGid != 1 || fog->tilesets.front().tileCount != 16)
        c.error({path, 0, 0}, "the fog tileset holds exactly 16 tiles from gid 1");
    if (fog->layer("cloudLayer") == nullptr) c.error({path, 0, 0}, "no layer named \"cloudLayer\"");
    // The extra cell applies to each direction: a map of 20 x 30 tiles needs fog of at least 21 x
    // 31. Maps that did not load are passed over, as their size means nothing.
    for (const auto& [id, map] : c.worldMaps)
        if (map.loaded && (map.width + 1 > w || map.height + 1 > h))
            c.error({path, 0, 0}, "map " + std::to_string(id) + " (" + std::to_string(map.width) + " x " +
                                      std::to_string(map.height) + ") is not covered by the fog map");
}

// The map selection's overview: one object per map 1..24, named by the map's id; the game
// ignores objects of maps above 24.
void overviewMapRules(Content& c) {
    if (!c.hasMaps()) return;
    const std::string path = c.sources.resourceDir + "/data/bigmap.tmx";
    if (!fs::exists(path)) return c.error({path, 0, 0}, "no overview map");
    const std::optional<engine::TmxMap> overview = readTileMap(path, c.diagnostics);
    if (!overview) return;
    const engine::TmxObjectGroup* objects = overview->objectGroup("objects");
    if (objects == nullptr) return c.error({path, 0, 0}, "no object group \"objects\"");
    constexpr int kLastListedMap = 24;
    // Holds the ids that passed every test, so a misnamed object does not count as the button of
    // its map and the closing loop still reports the gap.
    std::set<int> listed;
    for (const engine::TmxObject& object : objects->objects) {
        const SourceLocation where{path, object.line, 0};
        char* end = nullptr;
        const long id = std::strtol(object.name.c_str(), &end, 10);
        // strtol stops at the first character it cannot use, so "12a" leaves end at the a. An
        // empty name leaves end at the terminator and would pass as 0, which is why it is tested
        // separately.
        if (object.name.empty() || *end != '\0') {
            c.error(where, "object \"" + object.name + "\" is not named by a map id");
        } else if (id > kLastListedMap) {
            // Must come before the record test, otherwise an ignored object without a map record
            // would be reported.
            continue;
        } else if (id < 1 || !c.maps.has(static_cast<uint32_t>(id))) {
            c.error(where, "object names map " + object.name + ", which has no map record");
        } else if (!listed.insert(static_cast<int>(id)).second) {
            c.error(where, "map " + object.name + " has a second object");
        }
    }
    // Runs over the ids instead of the objects, because a missing object has no line of its own to
    // report.
    for (int id = 1; id <= kLastListedMap; ++id)
        if (listed.count(id) == 0)
            c.error({path, 0, 0}, "map " + std::to_string(id) + " has no object: no button to choose it");
}

}  // namespace content_rules
