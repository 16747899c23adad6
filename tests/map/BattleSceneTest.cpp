// Battles started on a running map, fought to their end: a stronghold with its stories before
// and after, what winning opens, and a camp that is gone once beaten.
#include "MapSceneTest.h"
#include "battle/WinLayer.h"
#include "engine/ui/WidgetLayer.h"
#include "guide/Dialogue.h"

namespace map_test {
namespace {

constexpr int kPortal = worldmap::objectkind::kPortal;
constexpr int kCamp = worldmap::objectkind::kCamp;
constexpr int kEntrance = worldmap::objectkind::kEntrance;
constexpr int kEastX = 1664;
constexpr int kRowY = 1408;

class BattleSceneTest : public MapSceneTest {
protected:
    void SetUp() override {
        MapSceneTest::SetUp();
        player_->setMacros(counter::kEncounterFactor, 1);
        player_->setItemCount(itemtype::kSoldiersMarching, 5001, 3000);  // a party that wins
    }

    MapLayer* openWith(int id, Placed east) {
        writeMap(id, 24, 30, {{kPortal, 1408, kRowY, ""}, east});
        return openMap(id);
    }

    Dialogue* shownDialogue() const {
        return dynamic_cast<Dialogue*>(engine::Director::getInstance()->getRunningScene()->getChildByTag(Dialogue::kSceneTag));
    }

    // Dismisses story lines until none shows; the lines seen as (story, line).
    std::vector<std::pair<int, int>> readStory() {
        std::vector<std::pair<int, int>> lines;
        for (int guard = 0; guard < 20 && shownDialogue() != nullptr; ++guard) {
            lines.push_back({shownDialogue()->getStory(), shownDialogue()->getLine()});
            driver_->tap({375, 300});
            driver_->step(2);
        }
        return lines;
    }

    // Runs the pushed battle until its result screen shows.
    FightLayer* fightToTheEnd() {
        FightLayer* fight = shownBattle();
        for (int second = 0; fight != nullptr && second < 300 && !fight->isOver(); ++second) driver_->advance(1);
        return fight;
    }

    WinLayer* shownWin(FightLayer* fight) const {
        for (engine::Node* child : fight->getChildren())
            if (auto* win = dynamic_cast<WinLayer*>(child)) return win;
        return nullptr;
    }

    void closeVictory(WinLayer* win) {
        engine::Node* button = win->getLayout()->getWidgetByName("Button_1");
        driver_->tap(button->convertToWorldSpace({button->getContentSize().width / 2, button->getContentSize().height / 2}));
        driver_->step(2);
    }
};

TEST_F(BattleSceneTest, AStrongholdPlaysItsStoryFightsWinsAndTellsWhatItOpened) {
    // Stronghold 1: free, story 11 before, story 12 after, opens map 2.
    MapLayer* map = openWith(1, {kEntrance, kEastX, kRowY, "1"});
    ASSERT_NE(map, nullptr);
    driver_->advance(2);  // map 1's first-entry story
    readStory();
    tapMap(map, engine::Vec2(kEastX + 60, map->getSelfSprite()->getPositionY()));
    walkUntilStill(map);
    EXPECT_EQ(player_->getJudianStatus(1, kEastX, kRowY), 1);
    EXPECT_EQ(readStory(), (std::vector<std::pair<int, int>>{{11, 1}, {11, 2}}));
    driver_->advance(1.1);
    FightLayer* fight = fightToTheEnd();
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->getWaveCount(), 2);
    WinLayer* win = shownWin(fight);
    ASSERT_NE(win, nullptr) << "the battle was lost";
    // The victory screen finished the stronghold.
    EXPECT_TRUE(player_->isMapOpen(2));
    EXPECT_EQ(player_->getJudianStatus(1, kEastX, kRowY), 2);
    EXPECT_EQ(map->getExploreDone(), map->getExploreTotal());

    closeVictory(win);
    EXPECT_EQ(shownBattle(), nullptr);
    driver_->advance(0.2);
    EXPECT_EQ(readStory(), (std::vector<std::pair<int, int>>{{12, 1}}));
    EXPECT_EQ(map->getObjects().count({kEastX, kRowY}), 0u);
}

TEST_F(BattleSceneTest, ABeatenCampIsGoneAndCountsAsExplored) {
    MapLayer* map = openWith(2, {kCamp, kEastX, kRowY, ""});
    ASSERT_NE(map, nullptr);
    tapMap(map, engine::Vec2(kEastX + 60, map->getSelfSprite()->getPositionY()));
    walkUntilStill(map);
    FightLayer* fight = fightToTheEnd();
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->getWaveCount(), 1);
    WinLayer* win = shownWin(fight);
    ASSERT_NE(win, nullptr) << "the battle was lost";
    closeVictory(win);
    EXPECT_EQ(player_->getJudianStatus(2, kEastX, kRowY), 2);
    EXPECT_EQ(map->getObjects().count({kEastX, kRowY}), 0u);
    EXPECT_EQ(map->getExploreDone(), 1);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kMapExplored, 2), 1);
}

}  // namespace
}  // namespace map_test
