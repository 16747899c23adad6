// What a world map's tile-map file means to the game: where the files are, what the object layer
// places and how its positions are read. The world map, the content check (tablec) and the map
// generator (mapgen) all follow these rules; the header needs nothing but the standard library.
#pragma once

#include <cstdio>
#include <string>

namespace worldmap {

constexpr int kFirstMap = 1;
constexpr int kLastMap = 25;
constexpr int kActivityMap = 24;     // the daily activity map: only the portal and resource chests
constexpr int kPowerScaledMap = 17;  // monsters scaled to the team's power; keeps no object state
constexpr int kWalledMap = 19;       // the royal city behind its wall, opened with map 18
constexpr int kTileSize = 128;       // world-map tiles and object cells, in pixels

// Asset paths of world map `id`, the fog map and the overview.
inline std::string mapFile(int id) {
    char name[40];
    std::snprintf(name, sizeof name, "data/map/map01/map%02d.tmx", id);
    return name;
}
inline const char* const kFogMapFile = "blackCloud2.tmx";
inline const char* const kOverviewFile = "data/bigmap.tmx";

// The object group every world map carries; an object's gid is its kind.
inline const char* const kObjectGroup = "object";

namespace objectkind {
constexpr int kShadow = 5;
constexpr int kBlock = 9;
constexpr int kCamp = 10;        // a monster camp; explorable
constexpr int kEquipChest = 11;  // explorable
constexpr int kPortal = 13;      // the start portal
constexpr int kResChest = 14;    // explorable
constexpr int kEntrance = 16;    // a stronghold entrance; its name is the stronghold id
}  // namespace objectkind

// The field camps are stronghold entrances that do not count towards exploration.
constexpr int kFieldBarracks = 127;
constexpr int kFieldTavern = 135;
constexpr bool countsAsExplorable(int strongholdId) {
    return strongholdId != kFieldBarracks && strongholdId != kFieldTavern;
}

// Maps 8..23 except 17 place their objects one tile lower than the others: a tile is added to
// every object's y as it is read (bottom-left origin, as the map reader gives it).
constexpr bool isShiftedMap(int id) {
    return id >= 8 && id <= 23 && id != 17;
}
constexpr int objectYShift(int id) {
    return isShiftedMap(id) ? kTileSize : 0;
}

}  // namespace worldmap
