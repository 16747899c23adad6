// Pictures of the first map with the shipped content, written into the build tree
// (tests/map/*.png) for people to look at: its first-entry story, the party under the fog after a
// walk, and a battle started on the map.
#include <filesystem>

#include "MapSceneTest.h"
#include "story/Dialogue.h"

namespace map_test {
namespace {

class MapScreenshotTest : public MapSceneTest {
protected:
    bool useContent() const override { return true; }

    static std::string picture(const char* name) {
        const std::filesystem::path dir = std::filesystem::path(BRENMARCH_BINARY_DIR) / "tests" / "map";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }

    void shoot(const char* name) {
        const std::string path = picture(name);
        ASSERT_TRUE(driver_->screenshot(path));
        EXPECT_GT(std::filesystem::file_size(path), 10000u) << name;
    }
};

TEST_F(MapScreenshotTest, StoryFogAndBattleOnMap1) {
    ASSERT_NE(driver_->renderer(), nullptr) << "no offscreen renderer";
    player_->setItemCount(itemtype::kSoldiersMarching, 5001, 20);
    MapLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    driver_->advance(2);
    engine::Node* story = engine::Director::getInstance()->getRunningScene()->getChildByTag(Dialogue::kSceneTag);
    ASSERT_NE(story, nullptr);
    shoot("map_story.png");
    while (engine::Director::getInstance()->getRunningScene()->getChildByTag(Dialogue::kSceneTag) != nullptr) {
        driver_->tap({375, 300});
        driver_->step(2);
    }
    tapMap(map, map->getSelfSprite()->getPosition() + engine::Vec2(-250, -300));
    walkUntilStill(map);
    shoot("map_fog.png");
    map->attackMonster(false);
    driver_->advance(1.5);
    ASSERT_NE(shownBattle(), nullptr);
    shoot("map_battle.png");
}

}  // namespace
}  // namespace map_test
