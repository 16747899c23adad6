// scripts/trade.txt played by the desktop frame loop after the first run, rendering offscreen: a
// market lot bought, a piece and goods sold, a random event accepted and another declined, two
// wishes and the bag on the map; the save is checked at the end.
#include <filesystem>

#include "ScriptRunSupport.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

class TradeScenarioTest : public ScriptRunTest {
protected:
    // What the second run starts from: the first run's save with the market, the wishing pool, a
    // hero and soldiers for the map, a store piece, skill books and red envelopes.
    void prepareSave() {
        resetGameProcess(writableDir_);
        installHostBridge(&bridge_);
        PlayData* player = PlayData::data();
        player->buildBuilding(5);
        player->buildBuilding(31);
        player->refreshShichang(true);
        JiuguanHeroData candidate;
        player->createJiuguanHero(5, 3, &candidate);
        player->ownInitHero(&candidate);
        player->setItemCount(itemtype::kSoldiersHome, 5001, 30);
        player->setItemCount(itemtype::kGoods, goods::kGold, 200000);
        player->setItemCount(itemtype::kGoods, goods::kGems, 500);
        player->setItemCount(itemtype::kGoods, goods::kSkillBook, 3);
        player->setItemCount(itemtype::kGoods, goods::kRedEnvelope, 6);
        player->setItemCount(itemtype::kBag, goods::kProvision1, 12);
        player->setItemCount(itemtype::kBag, 3, 150);
        piece_ = player->addEquip(player->createRandomEquip(16, 2), true);
        resetGameProcess(writableDir_);
        installHostBridge(&bridge_);
    }

    int piece_ = 0;
};

TEST_F(TradeScenarioTest, BuySellMeetRandomEventsWishAndOpenTheBag) {
    std::filesystem::create_directories("screenshots/trade");
    ASSERT_EQ(run(firstRunToCity()), 0);
    prepareSave();
    ASSERT_EQ(run(scenarioScript("trade.txt"), engine::RunOptions::Display::Offscreen), 0);
    ASSERT_FALSE(runner_->failed()) << runner_->error();
    EXPECT_TRUE(runner_->finished());

    PlayData* player = PlayData::data();
    EXPECT_EQ(player->getMacrosCount(counter::kMarketPurchases), 1);
    EXPECT_EQ(player->getTotalCount(itemtype::kMarketOffer), 5);
    EXPECT_EQ(player->getEquipData(piece_).seq, 0) << "the piece was sold";
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kSkillBook), 0) << "the skill books were sold";
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kRedEnvelope), 1);
    EXPECT_EQ(player->getMacrosCount(counter::kWishesToday), 2);
    EXPECT_GT(player->lastRandomEventTime, 0);
    expectScreenshots("screenshots/trade/",
                      {"market.png", "warehouse.png", "warehouse_details.png", "red_envelopes.png",
                       "random_event_1.png", "random_event_2.png", "wishing_pool.png", "bag.png"});
}

}  // namespace
}  // namespace scenario
