/*
 * Loads small fixture maps through TileMap and checks what can be asked of a map and what reaches
 * the screen. The fixture puts the data directory on the file search path, so maps are named
 * relative to it; the placeholder test writes its own map and passes a full path. Drawing is
 * checked by adding the map to the scene first and then sampling single pixels of a screenshot.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "Screenshot.h"
#include "LogCapture.h"
#include "support/TempDir.h"
#include "engine/io/FileService.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileMap.h"

namespace {

using engine::Color3B;
using engine::Size;
using engine::TileMap;

const std::string kDataDir = BRENMARCH_SOURCE_DIR "/tests/engine_ui/data";

class TileMapTest : public engine_ui_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::FileService::instance().addSearchPath(kDataDir);
    }
};

TEST_F(TileMapTest, ExposesSizesLayersTilesAndObjects) {
    TileMap* map = TileMap::create("maps/tiny_gzip.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), Size(5, 3));
    EXPECT_EQ(map->getTileSize(), Size(128, 128));
    // 5 columns x 128 = 640 wide, 3 rows x 128 = 384 high.
    EXPECT_EQ(map->getContentSize(), Size(640, 384));
    EXPECT_EQ(map->getAnchorPoint(), engine::Vec2(0, 0));

    engine::TileMapLayer* ground = map->getLayer("ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(map->getLayer("cloudLayer"), nullptr);
    EXPECT_EQ(ground->getTileGIDAt(0, 0), 17u);
    EXPECT_EQ(ground->getTileGIDAt(4, 2), 23u);
    EXPECT_EQ(ground->getTileGIDAt(5, 0), 0u) << "outside the layer";
    // Arguments run gid, column, row, so the gid comes before the cell it goes to.
    ground->setTileGID(16, 1, 2);
    EXPECT_EQ(ground->getTileGIDAt(1, 2), 16u);
    ground->setTileGID(3, -1, 0);  // ignored
    EXPECT_EQ(map->getLayer("decor")->getTileGIDAt(2, 0), 1u) << "flip bits are not part of the gid";

    const engine::TmxObjectGroup* objects = map->getObjectGroup("object");
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(objects->objects[0].name, "12");
    EXPECT_EQ(objects->objects[0].y, 0);
    EXPECT_EQ(map->getObjectGroup("none"), nullptr);

    // What the game adds (z 1, 98, 99, 999) draws over every layer.
    auto* party = engine::Sprite::create();
    map->addChild(party, 1);
    EXPECT_EQ(map->getChildren().back(), party);
    EXPECT_EQ(map->getChildren().front(), map->getLayers().front());
}

TEST_F(TileMapTest, UnreadableMapIsLoggedAndGivesNothing) {
    engine_ui_test::LogCapture log;
    EXPECT_EQ(TileMap::create("maps/none.tmx"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind("tilemap: maps/none.tmx: cannot be read", 0), 0u) << log.lines()[0];
}

TEST_F(TileMapTest, DrawsEachTileFromItsTilesetWithRowZeroAtTheTop) {
    TileMap* map = TileMap::create("maps/tiny_csv.tmx");
    ASSERT_NE(map, nullptr);
    scene_->addChild(map);
    // Pixel y grows upwards while map rows grow downwards: row 0 is centred at 2 * 128 + 64 = 320,
    // row 2 at 64.
    engine_ui_test::Screenshot shot;
    ASSERT_TRUE(shot.ok());
    // Top row, column 0: ground tile 17 (first of ground.png, pure blue); nothing over it.
    EXPECT_EQ(shot.at(64, 320), Color3B(0, 0, 255));
    // Top row, column 2: marker 1 (green) over ground 19.
    EXPECT_EQ(shot.at(2 * 128 + 64, 320), Color3B(0, 255, 0));
    // Bottom row, column 4: marker 16 (the set's last tile) over ground 23.
    EXPECT_EQ(shot.at(4 * 128 + 64, 64), Color3B(240, 15, 0));
    // Bottom row, column 0: ground 19 (third ground tile).
    EXPECT_EQ(shot.at(64, 64), Color3B(0, 60, 255));
}

TEST_F(TileMapTest, TilesOfAMissingTilesetPictureShowAsPlaceholders) {
    test_support::TempDir dir;
    const std::string path = dir.write("m.tmx", R"(<map width="1" height="1" tilewidth="32" tileheight="32">
      <tileset firstgid="1" name="lost" tilewidth="32" tileheight="32" tilecount="1" columns="1">
        <image source="lost.png" width="32" height="32"/></tileset>
      <layer name="l" width="1" height="1"><data encoding="csv">1</data></layer></map>)");
    TileMap* map = TileMap::create(path);
    ASSERT_NE(map, nullptr);
    scene_->addChild(map);
    // Starts after the map is loaded, so the message counted below has to come from drawing. Two
    // screenshots and a count of 1 show that it is not repeated per frame.
    engine_ui_test::LogCapture log;
    engine_ui_test::Screenshot shot;
    engine_ui_test::Screenshot again;
    ASSERT_TRUE(shot.ok());
    // Centre of the only 32 x 32 tile. The limits ask for strong red and blue with little green,
    // not for an exact colour.
    const Color3B c = shot.at(16, 16);
    EXPECT_GT(c.r, 100);
    EXPECT_GT(c.b, 100);
    EXPECT_LT(c.g, 50);
    EXPECT_EQ(log.countContaining("missing picture " + dir.file("lost.png")), 1u);
}

}  // namespace
