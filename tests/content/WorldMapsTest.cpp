// The tile maps as the engine's reader sees them: positions in the game's coordinates, every
// object inside its map and reachable from the start portal, the fog map and the overview.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>

#include "ContentFixture.h"
#include "engine/tmx/TmxReader.h"
#include "map/WorldMapRules.h"

namespace {

using namespace worldmap::objectkind;
constexpr int kTile = worldmap::kTileSize;

// Paths are relative to the source tree's Resources. The result is empty when reading fails, so
// callers assert on it first and print error, which is copied out because the reader is gone after
// the return.
std::optional<engine::TmxMap> readMap(const std::string& relative, std::string& error) {
    engine::TmxReader reader;
    auto map = reader.readFile(relative, engine::TmxReader::filesUnder(content_test::sourceDir() + "/Resources"));
    error = reader.error();
    return map;
}

std::string worldMapPath(int id) {
    return worldmap::mapFile(id);
}

// An object reduced to what the checks need, with the reader's coordinates cut to whole pixels.
struct Placed {
    int kind, x, y;  // y as the game stores it
    std::string name;
};

std::vector<Placed> gameObjects(const engine::TmxMap& map, int id) {
    std::vector<Placed> placed;
    // A map without the object group gives an empty list, not an error; the callers notice through
    // their own assertions on the list or on the portal.
    if (const engine::TmxObjectGroup* group = map.objectGroup(worldmap::kObjectGroup))
        for (const engine::TmxObject& o : group->objects)
            placed.push_back({static_cast<int>(o.gid), static_cast<int>(o.x),
                              static_cast<int>(o.y) + worldmap::objectYShift(id), o.name});
    return placed;
}

TEST(WorldMaps, TheMap13StrongholdReadsBackWhereTheKeyRuleLooksForIt) {
    std::string error;
    const auto map = readMap(worldMapPath(13), error);
    ASSERT_TRUE(map) << error;
    const engine::TmxObjectGroup* group = map->objectGroup(worldmap::kObjectGroup);
    ASSERT_NE(group, nullptr);
    bool found = false;
    // Compares the reader's own y, before the shift that gameObjects adds, so the expected value
    // is 6688 and not 6816.
    for (const engine::TmxObject& o : group->objects)
        if (o.gid == kEntrance && o.x == 10702 && o.y == 6688)
            found = true;  // stored (10702, 6816) after the +128 shift
    EXPECT_TRUE(found);
    EXPECT_GE(map->width, 85);
    EXPECT_GE(map->height, 55);
}

TEST(WorldMaps, EveryObjectIsAKnownKindInsideItsMap) {
    const std::set<int> kinds = {kShadow, kBlock, kCamp, kEquipChest, kPortal, kResChest, kEntrance};
    for (int id = worldmap::kFirstMap; id <= worldmap::kLastMap; ++id) {
        SCOPED_TRACE("map " + std::to_string(id));
        std::string error;
        const auto map = readMap(worldMapPath(id), error);
        ASSERT_TRUE(map) << error;
        EXPECT_EQ(map->tileWidth, kTile);
        EXPECT_EQ(map->tileHeight, kTile);
        const std::vector<Placed> objects = gameObjects(*map, id);
        ASSERT_FALSE(objects.empty());
        for (const Placed& o : objects) {
            EXPECT_TRUE(kinds.count(o.kind)) << "gid " << o.kind;
            EXPECT_GE(o.x, 0);
            EXPECT_GE(o.y, 0);
            // An object takes up one tile from its position, so its far edge may touch the map's
            // border but not cross it. Positions need not be multiples of the tile size.
            EXPECT_LE(o.x + kTile, map->width * kTile) << o.name;
            EXPECT_LE(o.y + kTile, map->height * kTile) << o.name;
            if (o.kind == kEntrance) {
                EXPECT_FALSE(o.name.empty());
            }
        }
        // The ground layer covers the map with ground tiles (firstgid 17 and up).
        ASSERT_FALSE(map->layers.empty());
        // In TMX a gid of 0 is an empty cell, so the lower bound rejects holes in the ground as
        // well as tiles from the ids below 17.
        for (uint32_t gid : map->layers[0].gids) EXPECT_GE(gid, 17u);
    }
}

// Blocks stand on single cells; nothing the party must reach may be walled in by them.
TEST(WorldMaps, EveryObjectCanBeReachedFromThePortal) {
    for (int id = worldmap::kFirstMap; id <= worldmap::kLastMap; ++id) {
        SCOPED_TRACE("map " + std::to_string(id));
        std::string error;
        const auto map = readMap(worldMapPath(id), error);
        ASSERT_TRUE(map) << error;
        const int w = map->width, h = map->height;
        // Both grids are stored row by row with index y * w + x: on a map 16 wide, cell (3, 2) is
        // 2 * 16 + 3 = 35.
        std::vector<char> blocked(static_cast<size_t>(w * h), 0), seen(static_cast<size_t>(w * h), 0);
        const std::vector<Placed> objects = gameObjects(*map, id);
        // Stays at -1 when the map has no portal, and the assertion after the loop then stops the
        // test before the value is used as an index.
        std::pair<int, int> start{-1, -1};
        for (const Placed& o : objects) {
            // Integer division turns pixels into cells, so a block marks the one cell that holds
            // its position.
            if (o.kind == kBlock) blocked[static_cast<size_t>((o.y / kTile) * w + o.x / kTile)] = 1;
            if (o.kind == kPortal) start = {o.x / kTile, o.y / kTile};
        }
        ASSERT_GE(start.first, 0);
        std::deque<std::pair<int, int>> open = {start};
        seen[static_cast<size_t>(start.second * w + start.first)] = 1;
        while (!open.empty()) {
            const auto [x, y] = open.front();
            open.pop_front();
            // Steps go in four directions only, so two blocks that touch at a corner close the gap
            // between them.
            for (const auto& [dx, dy] : std::array<std::pair<int, int>, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}) {
                const int nx = x + dx, ny = y + dy;
                // Off the map this index is meaningless: nx = w would name the first cell of the
                // next row, and a negative value turns into a huge one. The range tests therefore
                // have to stay ahead of the lookups in seen and blocked in the condition below.
                const size_t cell = static_cast<size_t>(ny * w + nx);
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[cell] || blocked[cell]) continue;
                // Marked when queued, not when taken out, so a cell enters the queue at most once
                // and the search ends.
                seen[cell] = 1;
                open.push_back({nx, ny});
            }
        }
        // Shadows and blocks are exempt, since the party does not have to reach them.
        for (const Placed& o : objects)
            if (o.kind != kShadow && o.kind != kBlock) {
                EXPECT_TRUE(seen[static_cast<size_t>((o.y / kTile) * w + o.x / kTile)])
                    << "kind " << o.kind << " " << o.name << " at " << o.x << "," << o.y;
            }
    }
}

TEST(WorldMaps, TheFogMapStartsFullyFogged) {
    std::string error;
    const auto fog = readMap(worldmap::kFogMapFile, error);
    ASSERT_TRUE(fog) << error;
    const engine::TmxLayer* clouds = fog->layer("cloudLayer");
    ASSERT_NE(clouds, nullptr);
    EXPECT_EQ(clouds->gids.size(), static_cast<size_t>(fog->width * fog->height));
    // Tile 1 is the first tile of the only tileset, as the checks below confirm. The ASSERT stops
    // at the first wrong cell instead of reporting each one.
    for (uint32_t gid : clouds->gids) ASSERT_EQ(gid, 1u);
    ASSERT_EQ(fog->tilesets.size(), 1u);
    EXPECT_EQ(fog->tilesets[0].firstGid, 1);
    EXPECT_EQ(fog->tilesets[0].tileCount, 16);
    EXPECT_EQ(fog->tilesets[0].image, "blackCloud2.png");
}

TEST(WorldMaps, TheOverviewHasOneButtonPerSelectableMap) {
    std::string error;
    const auto overview = readMap(worldmap::kOverviewFile, error);
    ASSERT_TRUE(overview) << error;
    const engine::TmxObjectGroup* group = overview->objectGroup("objects");
    ASSERT_NE(group, nullptr);
    std::set<int> ids;
    for (const engine::TmxObject& o : group->objects) {
        // Object names must start with the map number; stoi throws on one that does not, which
        // ends the test.
        ids.insert(std::stoi(o.name));
        EXPECT_GT(o.x, 0);
        EXPECT_GT(o.y, 0);
        EXPECT_LT(o.x, 2000);
        EXPECT_LT(o.y, 1671);
    }
    std::set<int> expected;
    for (int id = 1; id <= 24; ++id) expected.insert(id);
    // Sets are compared, so the order of the buttons in the file does not matter, but a missing id
    // or one outside 1 to 24 fails.
    EXPECT_EQ(ids, expected);
}

}  // namespace
