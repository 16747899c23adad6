// The fog over a running map: corners drawn per tile, the sight square opened around the party,
// stored once per map and restored exactly on re-entry, never stored on maps 17 and 24; a fog map
// that cannot be read.
#include <algorithm>
#include <fstream>

#include "MapSceneTest.h"
#include "engine/base/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scheduler.h"
#include "map/CloudScene.h"

namespace map_test {
namespace {

using Kind = Placed;
constexpr int kPortal = worldmap::objectkind::kPortal;
constexpr int kChest = worldmap::objectkind::kResChest;

class FogSceneTest : public MapSceneTest {
protected:
    // A 16 × 24 map with the portal near the middle and one chest.
    void writePlainMap(int id) { writeMap(id, 16, 24, {{kPortal, 896, 1408, ""}, {kChest, 1408, 2048, ""}}); }

    static std::vector<int> openIds(MapLayer* map) {
        std::vector<int> ids;
        for (int id = 0; id < 10000; ++id)
            if (map->getCloud()->isOpen(id)) ids.push_back(id);
        return ids;
    }

    std::vector<int> stored(int id) {
        std::vector<int> ids = player_->getFogVector(id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(FogSceneTest, OpeningAGridPointRedrawsTheFourTilesAroundIt) {
    writePlainMap(1);
    MapLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    CloudScene* fog = map->getCloud();
    fog->setGridValue({0, 0});
    EXPECT_EQ(fog->gidAt({0, 0}), 2);  // bottom-right open
    EXPECT_EQ(fog->gidAt({1, 0}), 3);  // bottom-left
    EXPECT_EQ(fog->gidAt({0, 1}), 5);  // top-right
    EXPECT_EQ(fog->gidAt({1, 1}), 9);  // top-left
    EXPECT_EQ(fog->gidAt({2, 0}), 1);  // untouched: full fog
    // The four points around a tile clear it.
    for (const fog::GridPoint p : {fog::GridPoint{1, 0}, fog::GridPoint{0, 1}, fog::GridPoint{1, 1}})
        fog->setGridValue(p);
    EXPECT_EQ(fog->gidAt({1, 1}), 16);
    EXPECT_EQ(fog->getCellByTiledPos({1, 1}).getiTotalNum(), fog::kAllCorners);
}

TEST_F(FogSceneTest, TheFirstRevealOpensTheSightSquareAndStoresItOnce) {
    writePlainMap(1);
    MapLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getCloud()->openCount(), 9u);
    EXPECT_EQ(stored(1).size(), 9u);
    // The same place again opens and writes nothing.
    EXPECT_TRUE(map->getCloud()->setMapOpen(map->getSelfSprite()->getPosition()).empty());
    EXPECT_EQ(stored(1).size(), 9u);

    leaveMap();
    player_->setMacros(counter::kSightRadius, 2);
    map = openMap(1);
    EXPECT_EQ(map->getCloud()->openCount(), 25u);
    EXPECT_EQ(stored(1).size(), 25u);
}

TEST_F(FogSceneTest, ReEnteringRestoresExactlyWhatWasOpenOnlyWhereFogIsStored) {
    const struct {
        int map;
        bool stored;
    } cases[] = {{1, true}, {10, true}, {17, false}, {24, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map));
        writePlainMap(c.map);
        MapLayer* map = openMap(c.map);
        ASSERT_NE(map, nullptr);
        const std::vector<int> startSquare = openIds(map);
        // Walk a little so that more than the start square opens.
        tapMap(map, map->getSelfSprite()->getPosition() + engine::Vec2(300, 0));
        walkUntilStill(map);
        const std::vector<int> before = openIds(map);
        EXPECT_GT(before.size(), startSquare.size());
        EXPECT_EQ(stored(c.map), c.stored ? before : std::vector<int>{});

        leaveMap();
        map = openMap(c.map);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(openIds(map), c.stored ? before : startSquare);
        leaveMap();
    }
}

TEST_F(FogSceneTest, Map25SeesOneCellWhateverTheSight) {
    writePlainMap(25);
    player_->setMacros(counter::kSightRadius, 3);
    MapLayer* map = openMap(25);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getCloud()->openCount(), 9u);
}

TEST_F(FogSceneTest, AStoredIdOutsideTheFogMapIsIgnoredAndNeverStoredTwice) {
    writePlainMap(1);
    ASSERT_TRUE(player_->setFogOpen(1, {65000}));
    MapLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->getCloud()->isOpen(65000));
    EXPECT_EQ(stored(1).size(), 10u);
}

TEST_F(FogSceneTest, AFogMapThatCannotBeReadKeepsTheMapClosedAndTheGameRunning) {
    writePlainMap(1);
    std::ofstream(maps_ + worldmap::kFogMapFile) << "<map version=\"1.10\" orientation=\"orthogonal\"";  // cut short
    strictLog_.expectError(worldmap::kFogMapFile);
    player_->setMacros(counter::kLastMap, 1);
    // The half-built map, as the fog map's error is logged (compared by address only).
    const engine::Ref* halfBuilt = nullptr;
    const int sink = engine::Log::addSink([&](const std::string& line) {
        if (line.find(worldmap::kFogMapFile) != std::string::npos) halfBuilt = MapLayer::getMapLayer();
    });
    EXPECT_EQ(MapLayer::scene(), nullptr);
    engine::Log::removeSink(sink);
    EXPECT_EQ(MapLayer::getMapLayer(), nullptr);
    // Nothing the half-built map had started (its first-entry story) is left with the
    // scheduler, which would call or release the freed map later.
    ASSERT_NE(halfBuilt, nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled("firstEntryStory", halfBuilt));
    driver_->runScene(engine::Scene::create());
    driver_->advance(3);
    EXPECT_EQ(MapLayer::getMapLayer(), nullptr);
    EXPECT_EQ(engine::Settings::instance().getInt("showjuqing1"), 0);
    EXPECT_TRUE(engine::Director::getInstance()->getRunningScene()->getChildren().empty());
}

}  // namespace
}  // namespace map_test
