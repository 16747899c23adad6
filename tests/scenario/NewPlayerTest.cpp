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

// The new player's run with a seed, going on after the guides with `more`.
class NewPlayerSeedTest : public NewPlayerTest, public ::testing::WithParamInterface<uint32_t> {
protected:
    void playOn(const std::string& more) {
        engine::Random::seed(GetParam());
        EXPECT_EQ(run(firstRunToCity() + withoutScreenshots(scenarioScript("new_player.txt")) + more), 0);
        ASSERT_FALSE(runner_->failed()) << runner_->error();
        EXPECT_TRUE(runner_->finished());
    }
};

// The same new player on: after the guides, a third expedition wins map 1 and opens map 2, with
// any seed (other battles, other monsters met on the way).
class NewPlayerToMap2Test : public NewPlayerSeedTest {};

TEST_P(NewPlayerToMap2Test, WinsMap1AfterTheGuidesWithAnySeed) {
    playOn(scenarioScript("new_player_to_map2.txt"));
    if (HasFatalFailure()) return;

    PlayData* player = PlayData::data();
    EXPECT_TRUE(player->isMapOpen(1));
    EXPECT_TRUE(player->isMapOpen(2));
    EXPECT_FALSE(player->isMapOpen(3));
    for (const int y : {1024, 1792, 2816}) EXPECT_EQ(player->getJudianStatus(1, 768, y), 2) << y;
    EXPECT_EQ(player->getMacrosCount(counter::kDepartures), 3);
    EXPECT_EQ(player->getMacrosCount(counter::kPartyX), -1) << "home again";
    // The one hero left the hall for the lineup; the spearmen who lived march with him.
    ASSERT_EQ(player->getAllHeroVector(-1).size(), 1u);
    EXPECT_EQ(player->getZhushouHero(1), 0);
    EXPECT_GT(player->getSumCount(itemtype::kSoldiersMarching), 0);
    EXPECT_LE(player->getUsedTongshuai(), player->getTotalTongshuai());
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kGems), 70) << "three return scrolls";
    EXPECT_GT(player->getItemCount(itemtype::kGoods, goods::kGold), 0);
    EXPECT_EQ(player->getItemCount(itemtype::kWorkers, building::kFirstWorkshop), 1);
    EXPECT_EQ(dueCityGuide(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NewPlayerToMap2Test, ::testing::Values(1u, 4u, 6u));

// And on into map 2: the city's earnings while away build two workshops and the academy, whose
// second fight position takes a second hero from the altar; map 2's first two strongholds are
// won with any seed, the spearmen refilled at home between them.
class NewPlayerIntoMap2Test : public NewPlayerSeedTest {};

TEST_P(NewPlayerIntoMap2Test, WinsMap2sFirstStrongholdsWithTwoHeroes) {
    playOn(scenarioScript("new_player_to_map2.txt") + scenarioScript("map2_strongholds.txt"));
    if (HasFatalFailure()) return;

    PlayData* player = PlayData::data();
    EXPECT_TRUE(player->isMapOpen(2));
    EXPECT_FALSE(player->isMapOpen(3));
    EXPECT_EQ(player->getJudianStatus(2, 1152, 2688), 2);
    EXPECT_EQ(player->getJudianStatus(2, 1408, 1792), 2);
    EXPECT_NE(player->getJudianStatus(2, 1408, 896), 2);
    EXPECT_EQ(player->getMacrosCount(counter::kDepartures), 5);
    EXPECT_EQ(player->getMacrosCount(counter::kPartyX), -1) << "home again";
    for (const int id : {building::kAcademy, 12, 17}) EXPECT_TRUE(player->isBuildingBuilt(id)) << id;
    EXPECT_EQ(player->getItemCount(itemtype::kWorkers, 12), 2);
    EXPECT_EQ(player->getItemCount(itemtype::kWorkers, 17), 1);
    EXPECT_EQ(keji::stateOf(keji::kFirstBattleSupport), keji::kResearched);
    EXPECT_EQ(keji::stateOf(1), keji::kStudying) << "the academy's guide";
    // Two heroes march with the spearmen who lived; five return scrolls bought.
    EXPECT_EQ(player->getAllHeroVector(-1).size(), 2u);
    EXPECT_GT(player->getSumCount(itemtype::kSoldiersMarching), 0);
    EXPECT_LE(player->getUsedTongshuai(), player->getTotalTongshuai());
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kGems), 50);
    EXPECT_EQ(BaseGuide::running(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NewPlayerIntoMap2Test, ::testing::Values(1u, 3u, 6u));

}  // namespace
}  // namespace scenario
