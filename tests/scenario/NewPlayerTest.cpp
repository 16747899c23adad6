// scripts/first_run.txt and scripts/new_player.txt from an empty save: the tutorial guides lead
// a new player (follow-guide, wait-idle) from the city through the altar, the first battle, the
// barracks and the first expedition back to the hall, until the chain has nothing left that this
// build can start. The save at the end holds every step the chain passed.
#include <filesystem>

#include "ScriptRunSupport.h"
#include "save/BuildingIds.h"
#include "guide/BaseGuide.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

class NewPlayerTest : public ScriptRunTest {
protected:
    NewPlayerTest() { tutorialDone_ = false; }
};

TEST_F(NewPlayerTest, TheGuidesLeadFromTheCityThroughTheFirstExpeditionToTheLumberYard) {
    std::filesystem::create_directories("screenshots/new_player");
    EXPECT_EQ(run(firstRunToCity() + scenarioScript("new_player.txt"), engine::RunOptions::Display::Offscreen), 0);
    ASSERT_FALSE(runner_->failed()) << runner_->error();
    EXPECT_TRUE(runner_->finished());

    PlayData* player = PlayData::data();
    std::vector<int> passed;
    for (int step = 1; step <= 100; ++step) {
        if (player->isLeadFinish(step)) passed.push_back(step);
    }
    std::vector<int> chain;
    for (int step = 1; step <= 27; ++step) chain.push_back(step);
    chain.insert(chain.end(), {71, 72, 73});
    EXPECT_EQ(passed, chain);

    EXPECT_TRUE(player->isBuildingBuilt(building::kAltar));
    EXPECT_TRUE(player->isBuildingBuilt(building::kBarracks));
    EXPECT_TRUE(player->isBuildingBuilt(building::kHouses));
    EXPECT_TRUE(player->isBuildingBuilt(building::kFirstWorkshop));
    EXPECT_EQ(player->getMacrosCount(counter::kDepartures), 1);
    // The next guide leads to the workshop, which this build does not have yet: none runs.
    EXPECT_EQ(BaseGuide::running(), nullptr);
    expectScreenshots("screenshots/new_player/",
                      {"01_story.png", "02_bubble.png", "03_hall_button.png", "04_hall_row.png", "06_altar_button.png",
                       "07_recruit.png", "71_candidate_page.png", "14_barracks_row.png", "18_map_selection.png",
                       "19_hero_lineup.png", "27_lumber_yard.png"});
}

}  // namespace
}  // namespace scenario
