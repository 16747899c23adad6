// scripts/first_run.txt and scripts/new_player.txt from an empty save: the tutorial guides lead
// a new player (follow-guide, wait-idle) from the city through the altar, the first battle, the
// barracks, the first expedition, the hall, the workshops and, after a second expedition, the
// hall's assistant, until the chain has nothing left to start. The save at the end holds every
// step the chain passed.

#include <filesystem>

#include "ScriptRunSupport.h"
#include "academy/KejiRules.h"
#include "save/BuildingIds.h"
#include "guide/BaseGuide.h"
#include "guide/GuideStarter.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

class NewPlayerTest : public ScriptRunTest {
protected:
    NewPlayerTest() { tutorialDone_ = false; }
};

TEST_F(NewPlayerTest, TheGuidesLeadFromTheCityThroughTwoExpeditionsToTheHallsAssistant) {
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
    for (int step = 1; step <= 35; ++step) chain.push_back(step);
    chain.insert(chain.end(), {71, 72, 73});
    EXPECT_EQ(passed, chain);

    EXPECT_TRUE(player->isBuildingBuilt(building::kAltar));
    EXPECT_TRUE(player->isBuildingBuilt(building::kBarracks));
    EXPECT_TRUE(player->isBuildingBuilt(building::kHouses));
    EXPECT_TRUE(player->isBuildingBuilt(building::kFirstWorkshop));
    EXPECT_EQ(player->getItemCount(itemtype::kWorkers, building::kFirstWorkshop), 1);
    EXPECT_EQ(player->getMacrosCount(counter::kDepartures), 2);
    EXPECT_EQ(player->getZhushouHero(1), 1) << "the first hero assists in the hall";
    // The academy's guide waits for the academy, which map 2 opens: none is due.
    EXPECT_EQ(BaseGuide::running(), nullptr);
    EXPECT_EQ(dueCityGuide(), std::nullopt);
    expectScreenshots("screenshots/new_player/",
                      {"01_story.png", "02_bubble.png", "03_hall_button.png", "04_hall_row.png", "06_altar_button.png",
                       "07_recruit.png", "71_candidate_page.png", "14_barracks_row.png", "18_map_selection.png",
                       "19_hero_lineup.png", "27_lumber_yard.png", "28_close_hall.png", "29_workshop_button.png",
                       "30_add_worker.png", "33_change_assistant.png", "34_pick_hero.png", "35_appoint.png"});
}

// A player back from map 4 (the academy, the resource office and the trial ground built) who
// has passed the guides up to the hall's assistant.
TEST_F(NewPlayerTest, TheLaterGuidesLeadThroughTheAcademyToTheTrialGround) {
    prepareSave([](PlayData* player) {
        for (int step = 1; step <= 35; ++step) player->finishLead(step);
        for (int step : {71, 72, 73}) player->finishLead(step);
        for (int id : {building::kAcademy, building::kResourceOffice, building::kTrialGround}) {
            player->buildBuilding(id);
        }
        player->setMacros(counter::kDepartures, 4);
        player->setItemCount(itemtype::kGoods, goods::kGold, 20000);
    });
    std::filesystem::create_directories("screenshots/later_guides");
    EXPECT_EQ(run(scenarioScript("later_guides.txt"), engine::RunOptions::Display::Offscreen), 0);
    ASSERT_FALSE(runner_->failed()) << runner_->error();
    EXPECT_TRUE(runner_->finished());

    PlayData* player = PlayData::data();
    for (int step = 36; step <= 41; ++step) EXPECT_TRUE(player->isLeadFinish(step)) << step;
    EXPECT_EQ(keji::stateOf(1), keji::kStudying);
    EXPECT_EQ(BaseGuide::running(), nullptr);
    EXPECT_EQ(dueCityGuide(), std::nullopt);
    expectScreenshots("screenshots/later_guides/",
                      {"37_academy_button.png", "38_technology.png", "39_study.png", "40_story.png", "41_story.png"});
}

}  // namespace
}  // namespace scenario
