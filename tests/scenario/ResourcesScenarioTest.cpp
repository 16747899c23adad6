// scripts/resources.txt played by the desktop frame loop after the first run and the first
// expedition, rendering offscreen, on the save of a player who went on to open map 3: building 8
// built, a resource point conquered and paid while the city runs and after time away, the offer
// redrawn for gold, workers moved into a workshop and paid; the save is checked at the end.
#include <filesystem>

#include "ScriptRunSupport.h"
#include "save/BuildingIds.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

class ResourcesScenarioTest : public ScriptRunTest {
protected:
    // The first expedition's save as a player has it after winning map 2: map 3 open (which
    // unlocks building 8), and the goods the buildings of the script cost.
    void openMap3() {
        resetGameProcess(writableDir_);
        installHostBridge(&bridge_);
        PlayData* player = PlayData::data();
        player->unlockMap(3);
        player->setItemCount(itemtype::kGoods, goods::kGold, 30000);
        for (int goods = 3; goods <= 9; ++goods) player->setItemCount(itemtype::kGoods, goods, 1000);
        resetGameProcess(writableDir_);
        installHostBridge(&bridge_);
    }
};

TEST_F(ResourcesScenarioTest, ConquerAPointSeeItPayRedrawTheOfferAndStaffAWorkshop) {
    std::filesystem::create_directories("screenshots/resources");
    ASSERT_EQ(run(withoutScreenshots(firstRunToCity() + scenarioScript("first_expedition.txt"))), 0);
    ASSERT_FALSE(runner_->failed()) << runner_->error();
    openMap3();
    ASSERT_EQ(run(scenarioScript("resources.txt"), engine::RunOptions::Display::Offscreen), 0);
    ASSERT_FALSE(runner_->failed()) << runner_->error();
    EXPECT_TRUE(runner_->finished());

    PlayData* player = PlayData::data();
    EXPECT_TRUE(player->isBuildingBuilt(8));
    EXPECT_EQ(player->getMacrosCount(counter::kResourcePointsWon + 3), 1);  // a point of kind 4
    EXPECT_EQ(player->getZiyuandianVector(-1).size(), 6u);
    EXPECT_TRUE(DBUtil::getInstance()->searchData("select seq from ziyuandian where isowning = 1").empty());
    EXPECT_EQ(player->getWorkerCount(11), 3);
    expectScreenshots("screenshots/resources/", {"resource_points.png", "owned_point.png", "workshops.png"});
}

}  // namespace
}  // namespace scenario
