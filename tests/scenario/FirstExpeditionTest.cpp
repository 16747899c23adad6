// scripts/first_run.txt and scripts/first_expedition.txt played by the desktop frame loop from an
// empty save, rendering offscreen; the save is checked at the end.
#include <filesystem>

#include "ScriptRunSupport.h"
#include "map/MapLayer.h"
#include "save/BuildingIds.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

class FirstExpeditionTest : public ScriptRunTest {};

TEST_F(FirstExpeditionTest, FromAnEmptySaveThroughMap1ToMap2Open) {
    std::filesystem::create_directories("screenshots/first_expedition");
    EXPECT_EQ(run(firstRunToCity() + scenarioScript("first_expedition.txt"), engine::RunOptions::Display::Offscreen),
              0);
    ASSERT_FALSE(runner_->failed()) << runner_->error();
    EXPECT_TRUE(runner_->finished());

    PlayData* player = PlayData::data();
    EXPECT_TRUE(player->isBuildingBuilt(building::kAltar));
    EXPECT_TRUE(player->isBuildingBuilt(building::kBarracks));
    EXPECT_EQ(player->getAllHeroVector(-1).size(), 1u);
    EXPECT_GT(player->getSumCount(itemtype::kSoldiersMarching), 0);
    EXPECT_LE(player->getUsedTongshuai(), player->getTotalTongshuai());
    EXPECT_EQ(player->getMacrosCount(counter::kLastMap), 1);
    EXPECT_EQ(player->getMacrosCount(counter::kDepartures), 1);
    // A camp and a chest of map 1 explored; the return scroll bought with 10 gems; home again.
    EXPECT_GT(player->getMacrosCount(counter::kExploration + 1), 0);
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kGems), 90);
    for (const int y : {1024, 1792, 2816}) EXPECT_EQ(player->getJudianStatus(1, 768, y), 2) << y;  // strongholds won
    EXPECT_TRUE(player->isMapOpen(2));
    EXPECT_EQ(player->getMacrosCount(counter::kPartyX), -1);
    EXPECT_EQ(MapLayer::getMapLayer(), nullptr);
    expectScreenshots("screenshots/first_expedition/",
                      {"map_selection.png", "hero_lineup.png", "soldier_lineup.png", "map.png", "battle.png",
                       "explored.png", "stronghold_story.png", "stronghold_won.png", "after_story.png", "city.png"});
}

}  // namespace
}  // namespace scenario
