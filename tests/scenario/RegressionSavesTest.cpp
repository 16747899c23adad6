// The kept saves of tests/saves/ (README.md there), opened by today's game as a player coming
// back an hour later: each launches, migrates where needed, plays a short script, and its state
// reads as the run that made it left it.
#include <filesystem>

#include "ScriptRunSupport.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

// Goods 3..9 are the workshops' wood, stone, food, iron, leather, cloth and herbs.
constexpr int kFood = goods::kFirstWorkshopGood + 2;
// The counter of the last time the player was seen, in every kept save.
constexpr int64_t kLastSeenOfKeptSaves = 1700000153;

class RegressionSaveTest : public ScriptRunTest {
protected:
    explicit RegressionSaveTest(const std::string& name) {
        // Before SetUp, which reads the settings (and with them the save's key) of the directory.
        namespace fs = std::filesystem;
        const fs::path kept = fs::path(BRENMARCH_SOURCE_DIR) / "tests" / "saves" / name;
        for (const char* file : {"gamedb", "settings.json"}) {
            fs::copy_file(kept / file, fs::path(writableDir_) / file);
        }
        tutorialDone_ = false;
        startTime_ = kLastSeenOfKeptSaves + 3600;
    }

    // Runs the script; the save's state is read after it.
    void play(const std::string& script) {
        EXPECT_EQ(run(script), 0);
        ASSERT_FALSE(runner_->failed()) << runner_->error();
        EXPECT_TRUE(runner_->finished());
    }
};

class AfterTheOpening : public RegressionSaveTest {
protected:
    AfterTheOpening() : RegressionSaveTest("after_opening") {}
};

class AfterMap1 : public RegressionSaveTest {
protected:
    AfterMap1() : RegressionSaveTest("after_map1") {}
};

TEST_F(AfterTheOpening, TheTutorialGoesOnWhereThePlayerLeftIt) {
    // The loading page to the city, where the first guide shows its story.
    play("wait 6\nwait-idle 20\nfollow-guide\nwait-idle 20\n");
    PlayData* player = PlayData::data();
    EXPECT_TRUE(player->getAllHeroVector(-1).empty());
    EXPECT_TRUE(player->isMapOpen(1));
    EXPECT_FALSE(player->isMapOpen(2));
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kGems), 100);
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, kFood), 500);
    EXPECT_EQ(player->getMacrosCount(counter::kMaxStamina), 400);
    EXPECT_EQ(player->getMacrosCount(counter::kDepartures), 0);
}

TEST_F(AfterMap1, TheHeroTheSoldiersAndMap2AreThereForTheNextExpedition) {
    // The map selection offers map 2, which leads to the hero lineup with her leadership.
    play("wait 6\nwait-idle 20\ntap #101/Button_13\nwait 1\ntap #115/map_2\nwait 1\nexpect #116/Label_1 总统率：26\n");
    PlayData* player = PlayData::data();
    const DbRows heroes = player->getAllHeroVector(-1);
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0].at("id"), "2");
    EXPECT_EQ(heroes[0].at("level"), "3");
    EXPECT_EQ(player->getHeroSeqInFightPos(1), 1);
    EXPECT_EQ(player->getItemCount(itemtype::kSoldiersHome, 5001), 4);
    EXPECT_EQ(player->getItemCount(itemtype::kSoldiersMarching, 5001), 18);
    EXPECT_TRUE(player->isMapOpen(2));
    EXPECT_FALSE(player->isMapOpen(3));
    for (const int y : {1024, 1792, 2816}) EXPECT_EQ(player->getJudianStatus(1, 768, y), 2) << y;
    EXPECT_EQ(player->getMacrosCount(counter::kLastMap), 2);  // chosen by the script
    EXPECT_EQ(player->getMacrosCount(counter::kDepartures), 1);
    EXPECT_EQ(player->getMacrosCount(counter::kPartyX), -1);
    EXPECT_EQ(player->getMacrosCount(counter::kMaxStamina), 400);
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kGems), 90);
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, kFood), 412);
}

}  // namespace
}  // namespace scenario
