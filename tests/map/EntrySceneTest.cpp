// What entering a map brings before the party takes a step: the map's first-entry story, once,
// after its delay, never on the power-scaled map and the daily map; and the random encounters
// of the steps that touch nothing.
#include "MapSceneTest.h"
#include "engine/io/Settings.h"
#include "story/Dialogue.h"

namespace map_test {
namespace {

constexpr int kPortal = worldmap::objectkind::kPortal;
constexpr int kChest = worldmap::objectkind::kResChest;
// Every fixture map record from 1, 17 and 24 names story 10 for the first entry.
constexpr int kFirstEntryStory = 10;

class EntrySceneTest : public MapSceneTest {
protected:
    // A 24 × 30 map: the portal at (1408, 1408), a chest far from the party's way north.
    MapLayer* openTestMap(int id) {
        writeMap(id, 24, 30, {{kPortal, 1408, 1408, ""}, {kChest, 256, 256, ""}});
        return openMap(id);
    }

    Dialogue* shownDialogue() const {
        return dynamic_cast<Dialogue*>(
            engine::Director::getInstance()->getRunningScene()->getChildByTag(Dialogue::kSceneTag));
    }

    // Walks the party `pixels` north, until it stands still.
    void walkNorth(MapLayer* map, float pixels) {
        tapMap(map, map->getSelfSprite()->getPosition() + engine::Vec2(0, pixels));
        walkUntilStill(map);
    }
};

TEST_F(EntrySceneTest, TheFirstEntryStoryShowsOnceAfterOneAndAHalfSecondsButNeverOnMaps17And24) {
    player_->setMacros(counter::kEncounterFactor, 1);
    player_->setMacros(counter::kMaxTeamPower, 5000);  // map 17's pool follows the party's power
    const struct {
        int map;
        bool told;
    } cases[] = {{1, true}, {17, false}, {24, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map));
        MapLayer* map = openTestMap(c.map);
        ASSERT_NE(map, nullptr);
        driver_->advance(1.4);
        EXPECT_EQ(shownDialogue(), nullptr);
        driver_->advance(0.2);
        Dialogue* line = shownDialogue();
        EXPECT_EQ(line != nullptr, c.told);
        if (line != nullptr) {
            EXPECT_EQ(line->getStory(), kFirstEntryStory);
            EXPECT_EQ(line->getLine(), 1);
            driver_->tap({375, 300});
            driver_->step(2);
            EXPECT_EQ(shownDialogue(), nullptr);
            EXPECT_TRUE(map->isIdle());
        }
        EXPECT_EQ(engine::Settings::instance().getInt("showjuqing" + std::to_string(c.map)), c.told ? 1 : 0);
        // Entering again tells nothing.
        leaveMap();
        ASSERT_NE(openTestMap(c.map), nullptr);
        driver_->advance(3);
        EXPECT_EQ(shownDialogue(), nullptr);
        leaveMap();
    }
}

TEST_F(EntrySceneTest, AStepThatTouchesNothingPastTheFifthMayMeetMonstersButNeverOnTheDailyMap) {
    engine::Settings::instance().setInt("showjuqing1", 1);
    // Counter 34 / 50 is the chance in 100 of a step: 5000 meets monsters at every step that may.
    const struct {
        int map;
        int factor;
        bool meets;
    } cases[] = {{1, 5000, true}, {1, 1, false}, {worldmap::kActivityMap, 5000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map) + " factor " + std::to_string(c.factor));
        player_->setMacros(counter::kEncounterFactor, c.factor);
        MapLayer* map = openTestMap(c.map);
        ASSERT_NE(map, nullptr);
        const int steps = map->getSteps();
        walkNorth(map, 640);
        EXPECT_EQ(shownBattle() != nullptr, c.meets);
        if (c.meets) {
            // One step still on the portal, then five that may not meet anything; the sixth does.
            EXPECT_EQ(steps - map->getSteps(), 7);
            EXPECT_FALSE(map->isWalking());
            EXPECT_FALSE(shownBattle()->removesObject());
        } else {
            // 640 pixels walked in whole pixels per tick.
            EXPECT_EQ(steps - map->getSteps(), 19);
        }
        leaveMap();
    }
}

}  // namespace
}  // namespace map_test
