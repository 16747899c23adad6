// Battles started on a running map, fought to their end: a stronghold with its stories before
// and after, what winning opens (and the map's music coming back), and a camp that is gone once
// beaten.
#include "MapSceneTest.h"
#include "battle/WinLayer.h"
#include "engine/audio/NullAudio.h"
#include "engine/io/Settings.h"
#include "engine/ui/WidgetLayer.h"
#include "story/Dialogue.h"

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
        // The factor divided by 50 is a step's chance in 100 of an encounter, so 1 keeps random
        // battles from breaking into the walks to the object under test.
        player_->setMacros(counter::kEncounterFactor, 1);
        player_->setItemCount(itemtype::kSoldiersMarching, 5001, 3000);  // a party that wins
    }

    MapLayer* openWith(int id, Placed east) {
        writeMap(id, 24, 30, {{kPortal, 1408, kRowY, ""}, east});
        return openMap(id);
    }

    // The dialogue is looked up on the running scene, not on the map; the cast turns a missing
    // child into nullptr, which callers read as no story showing.
    Dialogue* shownDialogue() const {
        return dynamic_cast<Dialogue*>(
            engine::Director::getInstance()->getRunningScene()->getChildByTag(Dialogue::kSceneTag));
    }

    // Dismisses story lines until none shows; the lines seen as (story, line).
    std::vector<std::pair<int, int>> readStory() {
        std::vector<std::pair<int, int>> lines;
        // The dialogue is fetched afresh on each pass, since a tap may have closed it. The limit
        // of 20 lines keeps a story that will not close from hanging the test.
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
        // Returns nullptr at once when no battle is showing, so callers must first let it start. A
        // battle still undecided after 300 seconds is returned as it is, not as nullptr.
        for (int second = 0; fight != nullptr && second < 300 && !fight->isOver(); ++second) driver_->advance(1);
        return fight;
    }

    // The last music track started, as "playMusic PATH loop|once", or "".
    static std::string lastMusic() {
        // Reads the recorded calls from the newest back, so the first PlayMusic met is the latest
        // track; other kinds of call are passed over.
        auto* audio = dynamic_cast<engine::NullAudio*>(&engine::Audio::current());
        if (audio == nullptr) return "";
        for (auto call = audio->calls().rbegin(); call != audio->calls().rend(); ++call)
            if (call->kind == engine::NullAudio::Call::Kind::PlayMusic) return call->describe();
        return "";
    }

    static bool isMapMusic(const std::string& music) {
        // The prefix is 23 characters and " loop" is 5, so a length over 30 asks for at least 3
        // characters of track name between them. The length is tested before substr, which would
        // throw on a text shorter than 4, such as the "" of lastMusic.
        return music.rfind("playMusic ms/changjing-", 0) == 0 && music.size() > 30 &&
               music.substr(music.size() - 4) == "loop";
    }

    // The victory screen is a direct child of the battle. Its absence is how the tests recognise a
    // battle that was not won.
    WinLayer* shownWin(FightLayer* fight) const {
        for (engine::Node* child : fight->getChildren())
            if (auto* win = dynamic_cast<WinLayer*>(child)) return win;
        return nullptr;
    }

    void closeVictory(WinLayer* win) {
        engine::Node* button = win->getLayout()->getWidgetByName("Button_1");
        // The button's centre is given in its own coordinates and has to be converted, because the
        // driver taps in world coordinates.
        driver_->tap(
            button->convertToWorldSpace({button->getContentSize().width / 2, button->getContentSize().height / 2}));
        driver_->step(2);
    }
};

TEST_F(BattleSceneTest, AStrongholdPlaysItsStoryFightsWinsAndTellsWhatItOpened) {
    // Stronghold 1: free, story 11 before, story 12 after, opens map 2.
    player_->setMusicTag(true);
    MapLayer* map = openWith(1, {kEntrance, kEastX, kRowY, "1"});
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(isMapMusic(lastMusic())) << lastMusic();
    // That story appears about 1.5 seconds after entry. It has to be read away here, or its lines
    // would block the tap and mix with those of story 11 checked below.
    driver_->advance(2);  // map 1's first-entry story
    readStory();
    tapMap(map, engine::Vec2(kEastX + 60, map->getSelfSprite()->getPositionY()));
    walkUntilStill(map);
    // The status is 1 from the party's arrival, while the battle is still ahead, and becomes 2
    // with the victory.
    EXPECT_EQ(player_->getJudianStatus(1, kEastX, kRowY), 1);
    EXPECT_EQ(readStory(), (std::vector<std::pair<int, int>>{{11, 1}, {11, 2}}));
    // The battle follows the last story line after a pause; without this wait fightToTheEnd would
    // find none and return nullptr.
    driver_->advance(1.1);
    FightLayer* fight = fightToTheEnd();
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->core().getCurrentWave(), 1);  // the second and last wave
    WinLayer* win = shownWin(fight);
    ASSERT_NE(win, nullptr) << "the battle was lost";
    // The victory screen finished the stronghold.
    EXPECT_TRUE(player_->isMapOpen(2));
    EXPECT_EQ(player_->getJudianStatus(1, kEastX, kRowY), 2);
    EXPECT_EQ(map->getExploreDone(), map->getExploreTotal());

    // Under the victory screen the latest track is still not the map's, so the check after closing
    // proves that the map's music was started anew.
    EXPECT_FALSE(isMapMusic(lastMusic())) << lastMusic();

    closeVictory(win);
    EXPECT_EQ(shownBattle(), nullptr);
    EXPECT_TRUE(isMapMusic(lastMusic())) << lastMusic();  // the map's music again
    // The closing story also comes after a short delay, once the map is showing again.
    driver_->advance(0.2);
    EXPECT_EQ(readStory(), (std::vector<std::pair<int, int>>{{12, 1}}));
    EXPECT_EQ(map->getObjects().count({kEastX, kRowY}), 0u);
}

TEST_F(BattleSceneTest, OnMap21EachWinLeavingAtMostOneEntrancePaysSkillBooks) {
    // Marks the first-entry story of map 21 as already told, so that it cannot interrupt the
    // walks.
    engine::Settings::instance().setInt("showjuqing21", 1);
    writeMap(21, 24, 30,
             {{kPortal, 1408, kRowY, ""}, {kEntrance, kEastX, kRowY, "3"}, {kEntrance, kEastX + 384, kRowY, "1"}});
    MapLayer* map = openMap(21);
    ASSERT_NE(map, nullptr);
    // Starting from zero makes the final count the sum of both victories' payments.
    player_->setItemCount(itemtype::kGoods, goods::kSkillBook, 0);
    // The first win leaves one entrance and the second none, so both meet the condition and
    // together pay the 20 books.
    for (int x : {kEastX, kEastX + 384}) {
        SCOPED_TRACE("entrance at " + std::to_string(x));
        tapMap(map, engine::Vec2(static_cast<float>(x + 60), map->getSelfSprite()->getPositionY()));
        walkUntilStill(map);
        readStory();
        driver_->advance(1.1);
        FightLayer* fight = fightToTheEnd();
        ASSERT_NE(fight, nullptr);
        WinLayer* win = shownWin(fight);
        ASSERT_NE(win, nullptr) << "the battle was lost";
        closeVictory(win);
        // The story after the win must be read before the next pass, or its dialogue would take
        // the tap meant for the map.
        driver_->advance(0.2);
        readStory();
    }
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kGoods, goods::kSkillBook), 20);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kTroopUnlocked, 5006), 1);  // stronghold 3's troop
    EXPECT_TRUE(player_->isMapOpen(2));                                       // stronghold 1's map
}

TEST_F(BattleSceneTest, ABeatenCampIsGoneAndCountsAsExplored) {
    MapLayer* map = openWith(2, {kCamp, kEastX, kRowY, ""});
    ASSERT_NE(map, nullptr);
    tapMap(map, engine::Vec2(kEastX + 60, map->getSelfSprite()->getPositionY()));
    walkUntilStill(map);
    // No wait is needed here: a camp has no story first, and its battle is up when the walk ends.
    FightLayer* fight = fightToTheEnd();
    ASSERT_NE(fight, nullptr);
    // Waves count from 0, so a camp's single wave is wave 0.
    EXPECT_EQ(fight->core().getCurrentWave(), 0);
    WinLayer* win = shownWin(fight);
    ASSERT_NE(win, nullptr) << "the battle was lost";
    closeVictory(win);
    EXPECT_EQ(player_->getJudianStatus(2, kEastX, kRowY), 2);
    EXPECT_EQ(map->getObjects().count({kEastX, kRowY}), 0u);
    EXPECT_EQ(map->getExploreDone(), 1);
    // The explored count is also kept with the player, under the map's id.
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kMapExplored, 2), 1);
}

TEST_F(BattleSceneTest, Map17sRoamingHeroKeepsOffTheBorderAndIsGoneOnceBeaten) {
    player_->setMacros(counter::kMaxTeamPower, 5000);  // the pool of map 17 follows the party's power
    MapLayer* map = openWith(17, {worldmap::objectkind::kResChest, 256, 256, ""});
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getEnemy(), nullptr);
    // The map is 24 tiles wide and 30 high; the hero's position is sampled once a second for a
    // minute and must stay 100 pixels inside each edge.
    const float width = 24 * kTile, height = 30 * kTile;
    for (int second = 0; second < 60; ++second) {
        const engine::Vec2 at = map->getEnemy()->getPosition();
        EXPECT_TRUE(at.x >= 100 && at.x <= width - 100 && at.y >= 100 && at.y <= height - 100) << at.x << "," << at.y;
        driver_->advance(1);
    }
    // It waits in the party's way.
    map->getEnemy()->stopAllActions();
    // Its roaming was stopped first, as a running move would carry it off again. It stands 150
    // pixels north and the tap goes 300 north, so the party meets it halfway.
    map->getEnemy()->setPosition(map->getSelfSprite()->getPosition() + engine::Vec2(0, 150));
    tapMap(map, map->getSelfSprite()->getPosition() + engine::Vec2(0, 300));
    walkUntilStill(map);
    FightLayer* fight = fightToTheEnd();
    ASSERT_NE(fight, nullptr);
    EXPECT_TRUE(fight->hasEnemyHero());
    WinLayer* win = shownWin(fight);
    ASSERT_NE(win, nullptr) << "the battle was lost";
    // The hero is gone from the map already while the victory screen is up.
    EXPECT_EQ(map->getEnemy(), nullptr);
    closeVictory(win);
    leaveMap();
    map = openWith(17, {worldmap::objectkind::kResChest, 256, 256, ""});
    // Unlike a beaten camp, the hero is not gone for good: entering the map again brings one back.
    EXPECT_NE(map->getEnemy(), nullptr);
}

}  // namespace
}  // namespace map_test
