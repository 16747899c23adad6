// The scenes before the city: the health notice, the opening pages and the first battle on a first
// run, the city straight away on later runs, and the choice between city and world map.
#include <fstream>

#include "ScenarioSupport.h"
#include "app/GameNoticeLayer.h"
#include "app/Kaichang.h"
#include "app/LoadingLayer.h"
#include "app/StartGame.h"
#include "battle/FirstFight.h"
#include "engine/audio/NullAudio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "map/MapLayer.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

// The texts of the story lines a page shows.
std::vector<std::string> storyLines(Kaichang* page) {
    // Only direct label children are collected, in child order; sprites are skipped. A page
    // without labels gives an empty list, which the ending picture's test relies on.
    std::vector<std::string> lines;
    for (engine::Node* child : page->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) lines.push_back(label->getString());
    }
    return lines;
}

TEST_F(ScenarioTest, FirstRunShowsTheNoticeThePagesAndTheFirstBattleThenTheCity) {
    launch();
    driver().step();
    ASSERT_NE(shownLayer<GameNoticeLayer>(), nullptr);
    EXPECT_FALSE(player()->gameStarted);

    // Each scene in order, with the first line of each page's story; page 4 tells story 6. The
    // first battle speaks both its stories, a tap per line.
    std::vector<std::string> scenes;
    std::vector<std::string> firstLines;
    std::vector<std::pair<int, int>> battleLines;
    // The callback is both recorder and stop condition: it notes what is on show and ends the run
    // once the city appears, within a limit of 120.
    ASSERT_TRUE(stepTappingThroughTheFirstBattle(
        [&] {
            // Stays empty while none of the known scenes is on show, as during the notice, so such
            // frames record nothing.
            std::string shown;
            if (Kaichang* page = shownLayer<Kaichang>()) {
                shown = "page " + std::to_string(page->getPageId());
                // True only when a page is first seen, because its name joins scenes further down.
                // Recording the name before this check would leave firstLines empty.
                if (scenes.empty() || scenes.back() != shown) {
                    const std::vector<std::string> lines = storyLines(page);
                    // A page without lines still adds an entry, so that index and page order stay
                    // in step.
                    firstLines.push_back(lines.empty() ? "" : lines.front());
                }
            } else if (FirstFight* fight = shownLayer<FirstFight>()) {
                shown = "first battle";
                // The next line is one ahead of the line on show: in story 4, a next line of 3
                // records {4, 2}. A result of 0 means that no line has been shown yet, and it is
                // skipped.
                const std::pair<int, int> line{fight->getStory(), fight->getNextLine() - 1};
                if (line.second > 0 && (battleLines.empty() || battleLines.back() != line)) battleLines.push_back(line);
            } else if (cityShown()) {
                shown = "city";
            }
            if (!shown.empty() && (scenes.empty() || scenes.back() != shown)) scenes.push_back(shown);
            return cityShown();
        },
        120));
    EXPECT_EQ(scenes, (std::vector<std::string>{"page 1", "page 2", "page 3", "first battle", "page 4", "city"}));
    // Four pages give four entries, since the battle adds none; index 3 is therefore page 4, the
    // one after the battle.
    ASSERT_EQ(firstLines.size(), 4u);
    EXPECT_EQ(firstLines[0], "百年之前，");
    EXPECT_EQ(firstLines[3], "宫廷法师梅琳");
    EXPECT_EQ(battleLines,
              (std::vector<std::pair<int, int>>{{4, 1}, {4, 2}, {4, 3}, {4, 4}, {5, 1}, {5, 2}, {5, 3}, {5, 4}}));
    // The dragon's blow left the opening's army at 0.
    for (int troop = 5001; troop <= 5005; ++troop) {
        EXPECT_EQ(player()->getItemCountOnly(itemtype::kSoldiersMarching, troop), 0) << troop;
    }

    EXPECT_TRUE(player()->gameStarted);
    EXPECT_EQ(engine::Settings::instance().getInt(kShowKaichangKey), 1);
    // Flushed: a reload from the file sees it.
    engine::Settings::instance().reload();
    EXPECT_EQ(engine::Settings::instance().getInt(kShowKaichangKey), 1);
    EXPECT_TRUE(driver().logContains("analytics: start " + loggedAnalyticsKey() + " channel=com.ostvik.brenmarch"));
}

TEST_F(ScenarioTest, EveryStoryLineOfTheOpeningPagesStaysClearOfThePictureFrame) {
    playFirstRunToCity();
    for (int pageId = 1; pageId <= Kaichang::kLastOpeningPage; ++pageId) {
        SCOPED_TRACE("page " + std::to_string(pageId));
        driver().runScene(Kaichang::scene(pageId));
        driver().advance(4.4);  // every line risen to its place, nothing faded yet
        Kaichang* page = shownLayer<Kaichang>();
        ASSERT_NE(page, nullptr);
        engine::Sprite* frame = nullptr;
        std::vector<engine::Label*> lines;
        for (engine::Node* child : page->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) lines.push_back(label);
            // The frame has no name to look up, so it is recognised as the sprite at z-order 2; if
            // several matched, the last would be taken.
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite != nullptr && child->getLocalZOrder() == 2)
                frame = sprite;
        }
        ASSERT_NE(frame, nullptr);
        // Without this check a page with no labels would pass, because the loop below would
        // compare nothing.
        ASSERT_FALSE(lines.empty());
        for (engine::Label* line : lines) {
            EXPECT_FALSE(frame->getBoundingBox().intersectsRect(line->getBoundingBox())) << line->getString();
        }
    }
}

TEST_F(ScenarioTest, TheOpeningTakesItsTimeAndTheEconomyStartsOneSecondIntoIt) {
    launch();
    // Notice 2.2 s, then page 1 enters through the fade.
    driver().advance(2.1);
    EXPECT_EQ(shownLayer<Kaichang>(), nullptr);
    driver().advance(0.2);
    ASSERT_NE(shownLayer<Kaichang>(), nullptr);
    EXPECT_EQ(shownLayer<Kaichang>()->getPageId(), 1);
    // The economy tick settles the very first run by starting the last-seen time.
    EXPECT_FALSE(player()->offlineSettled);
    driver().advance(1.1);
    EXPECT_TRUE(player()->offlineSettled);
    EXPECT_GT(player()->getMacrosCount(counter::kLastSeen), 0);
    // Pages change every 5 s; the opening music starts with page 1 only.
    driver().advance(4.0);
    EXPECT_EQ(shownLayer<Kaichang>()->getPageId(), 2);
    driver().advance(5.0);
    EXPECT_EQ(shownLayer<Kaichang>()->getPageId(), 3);
    const std::vector<std::string> audio = driver().audioCalls();
    // Counted after two page changes: music restarted by each page would give 3.
    EXPECT_EQ(std::count(audio.begin(), audio.end(), "playMusic ms/kaichang.mp3 loop"), 1);
}

TEST_F(ScenarioTest, ASecondStartGoesStraightToTheCity) {
    playFirstRunToCity();
    relaunch(kStartTime + 600);
    driver().step();
    ASSERT_NE(shownLayer<GameNoticeLayer>(), nullptr);
    // Remembered across frames, since an opening page that came and went before the city would be
    // missed by a check at the end.
    bool sawOpening = false;
    ASSERT_TRUE(stepUntil(
        [&] {
            sawOpening = sawOpening || shownLayer<Kaichang>() != nullptr;
            return cityShown();
        },
        4));
    EXPECT_FALSE(sawOpening);
    EXPECT_EQ(player()->getMacrosCount(counter::kLaunchCount), 2);
}

// One row of the table below: the saved values that pickFirstScene goes by, the scene it should
// choose and the crash flag it should leave behind.
struct SavedState {
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    int showKaichang;
    int partyX;
    int partyY;
    int marchingSoldiers;
    int lastMap;
    int crashInMap;
    FirstScene expected;
    // Kept apart from crashInMap because the choice can clear the flag: with the flag at 1, map 3
    // leaves 0, while map 17 leaves 1.
    int crashInMapAfter;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages instead of its raw bytes.
void PrintTo(const SavedState& state, std::ostream* out) {
    *out << state.name;
}

class PickFirstSceneTest : public ScenarioTest, public ::testing::WithParamInterface<SavedState> {};

TEST_P(PickFirstSceneTest, FollowsTheSavedExpedition) {
    const SavedState& state = GetParam();
    // The launch comes first so that the row's values overwrite those of the new game. No frame is
    // stepped before pickFirstScene is called, so the running game can't change them in between.
    launch();
    engine::Settings& settings = engine::Settings::instance();
    settings.setInt(kShowKaichangKey, state.showKaichang);
    settings.setInt(kCrashInMapKey, state.crashInMap);
    player()->setMacros(counter::kPartyX, state.partyX);
    player()->setMacros(counter::kPartyY, state.partyY);
    player()->setMacros(counter::kLastMap, state.lastMap);
    player()->setItemCount(itemtype::kSoldiersMarching, 5001, state.marchingSoldiers);

    EXPECT_EQ(pickFirstScene(), state.expected);
    // Read after the call above, which may have rewritten the flag.
    EXPECT_EQ(settings.getInt(kCrashInMapKey), state.crashInMapAfter);
}

// The last row is the only one that leads to the map; the others change one or two of its values,
// and each change is enough to prevent that. A zero y alone counts as no position. The two rows
// with the crash flag set show the order of the checks: map 17 is turned away before the flag is
// cleared.
INSTANTIATE_TEST_SUITE_P(Saves, PickFirstSceneTest,
                         ::testing::Values(
                             // name, showkaichang, x, y, soldiers, map, crashInMap -> scene, crashInMap after
                             SavedState{"OpeningNotSeen", 0, 500, 500, 10, 3, 0, FirstScene::Opening, 0},
                             SavedState{"NoSavedPosition", 1, 0, 0, 10, 3, 0, FirstScene::City, 0},
                             SavedState{"NoSavedY", 1, 500, 0, 10, 3, 0, FirstScene::City, 0},
                             SavedState{"NoMarchingSoldiers", 1, 500, 500, 0, 3, 0, FirstScene::City, 0},
                             SavedState{"PowerScaledMap", 1, 500, 500, 10, 17, 0, FirstScene::City, 0},
                             SavedState{"PowerScaledMapKeepsTheCrashFlag", 1, 500, 500, 10, 17, 1, FirstScene::City, 1},
                             SavedState{"CrashedInTheMap", 1, 500, 500, 10, 3, 1, FirstScene::City, 0},
                             SavedState{"ExpeditionUnderWay", 1, 500, 500, 10, 3, 0, FirstScene::WorldMap, 0}),
                         [](const ::testing::TestParamInfo<SavedState>& info) { return std::string(info.param.name); });

TEST_F(ScenarioTest, AnInterruptedExpeditionResumesOnTheMapWhereThePartyStood) {
    playFirstRunToCity();
    // Together these values match the ExpeditionUnderWay row. The opening flag needs no write, as
    // the first run has already set it to 1.
    player()->setMacros(counter::kPartyX, 700);
    player()->setMacros(counter::kPartyY, 900);
    player()->setMacros(counter::kLastMap, 2);
    player()->setItemCount(itemtype::kSoldiersMarching, 5001, 20);

    relaunch(kStartTime + 600);
    ASSERT_TRUE(
        stepUntil([&] { return MapLayer::getMapLayer() != nullptr && MapLayer::getMapLayer()->isRunning(); }, 4));
    const engine::Vec2 party = MapLayer::getMapLayer()->getSelfSprite()->getPosition();
    EXPECT_EQ(party, engine::Vec2(700, 900));
    EXPECT_EQ(MapLayer::getMapLayer()->getMapId(), 2);
}

TEST_F(ScenarioTest, TheEndingPictureShowsNoTextAndReturnsToTheMap) {
    playFirstRunToCity();
    auto* audio = dynamic_cast<engine::NullAudio*>(&engine::Audio::current());
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(player()->getMusicTag());
    // Kept so that the check after the picture can compare pointers: the very scene that was
    // covered has to come back, not a new city. The picture is still up after 5.9 s and gone by
    // 6.1 s.
    engine::Scene* below = engine::Director::getInstance()->getRunningScene();
    engine::Director::getInstance()->pushScene(Kaichang::scene(Kaichang::kEndingPage));
    driver().step();
    ASSERT_NE(shownLayer<Kaichang>(), nullptr);
    EXPECT_TRUE(storyLines(shownLayer<Kaichang>()).empty());

    driver().advance(5.9);
    EXPECT_NE(shownLayer<Kaichang>(), nullptr);
    driver().advance(0.2);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), below);
    ASSERT_FALSE(audio->calls().empty());
    // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
    // rest of the track name open.
    EXPECT_EQ(audio->calls().back().describe().rfind("playMusic ms/changjing-", 0), 0u)
        << audio->calls().back().describe();
}

TEST_F(ScenarioTest, APageWhoseStoryHasNoLineStays) {
    playFirstRunToCity();
    // No story 50 in the shipped table: no pictures either, as for any id outside 1..4.
    driver().runScene(Kaichang::scene(50));
    Kaichang* page = shownLayer<Kaichang>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getChildren().empty());
    EXPECT_TRUE(driver().logContains("Kaichang: story 50 has no line; page 50 stays"));
    // Well past the 5 s after which an opening page changes; the same pointer afterwards shows
    // that the page was neither left nor replaced.
    driver().advance(12);
    EXPECT_EQ(shownLayer<Kaichang>(), page);
}

TEST_F(ScenarioTest, TheLoadingPageShowsATipThenLeavesForTheMap) {
    playFirstRunToCity();
    // The last map decides which one the loading page opens; the next test uses 99 here to make
    // that fail.
    player()->setMacros(counter::kLastMap, 1);
    driver().runScene(LoadingLayer::scene());
    std::string tip;
    for (engine::Node* child : shownLayer<LoadingLayer>()->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) tip = label->getString();
    }
    EXPECT_EQ(tip.rfind("小提示：", 0), 0u) << tip;
    driver().advance(1.2);
    ASSERT_NE(MapLayer::getMapLayer(), nullptr);
    // The map's parent being the running scene shows that the loading page has given way to it.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), MapLayer::getMapLayer()->getParent());
}

TEST_F(ScenarioTest, AMapThatCannotOpenSendsTheLoadingPageBackToTheCity) {
    playFirstRunToCity();
    player()->setMacros(counter::kLastMap, 99);
    // Announced before the loading page runs, because the error is logged while that page tries to
    // open the map.
    strictLog_.expectError("map 99: no map record, the map cannot open");
    driver().runScene(LoadingLayer::scene());
    driver().advance(1.2);
    EXPECT_TRUE(cityShown());
}

}  // namespace
}  // namespace scenario
