// scripts/academy.txt played by the desktop frame loop, rendering offscreen, on a save that
// first_run.txt has brought to the city and that then has map 2 open and the academy built; the
// save is checked at the end.
#include <filesystem>

#include "ScriptRunSupport.h"
#include "academy/KejiRules.h"
#include "save/BuildingIds.h"
#include "city/Produce.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

class AcademyScriptTest : public ScriptRunTest {};

TEST_F(AcademyScriptTest, TheFirstTechnologyIsStudiedOnTheClockAndTheHallPaysItsBonus) {
    ASSERT_EQ(run(firstRunToCity()), 0);
    ASSERT_FALSE(runner_->failed()) << runner_->error();
    // Between the runs: what the first expedition's last stronghold opens (map 2, and with it the
    // academy), and the academy built from the domestic hall.
    resetGameProcess(writableDir_);
    PlayData* player = PlayData::data();
    player->unlockMap(2);
    player->buildBuilding(building::kAcademy);
    const int gold = player->getItemCountOnly(itemtype::kGoods, goods::kGold);
    resetGameProcess(writableDir_);

    std::filesystem::create_directories("screenshots/academy_script");
    EXPECT_EQ(run(scenarioScript("academy.txt"), engine::RunOptions::Display::Offscreen), 0);
    ASSERT_FALSE(runner_->failed()) << runner_->error();
    EXPECT_TRUE(runner_->finished());

    player = PlayData::data();
    EXPECT_EQ(keji::stateOf(1), keji::kResearched);
    EXPECT_EQ(keji::stateOf(2), keji::kAvailable);
    EXPECT_EQ(player->getMacrosCount(counter::kAssistantBase1), 5);
    EXPECT_EQ(player->neizhengBonus, 5);
    EXPECT_GT(player->getItemCountOnly(itemtype::kGoods, goods::kGold), gold - 2000) << "the hall paid meanwhile";
    expectScreenshots("screenshots/academy_script/",
                      {"production_tree.png", "battle_tree.png", "studying.png", "researched.png", "hall.png"});
}

}  // namespace
}  // namespace scenario
