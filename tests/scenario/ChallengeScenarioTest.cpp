// scripts/challenges.txt played by the desktop frame loop from a prepared save, rendering
// offscreen: a trial-ground battle, two eternal-trial floors and a sweep, and a lair fight; the
// save is checked at the end.
#include <filesystem>

#include "ScriptRunSupport.h"
#include "save/BuildingIds.h"
#include "save/HeroData.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

constexpr int kStartTime = 1700000000;

class ChallengeScenarioTest : public ScriptRunTest {
protected:
    // The city after the opening, with the three challenge buildings, a lineup hero leading a
    // strong party, gems for a sweep and the dragon wounded.
    void prepareChallenges() {
        prepareSave([](PlayData* player) {
            for (int id : {building::kTrialGround, building::kEternalTower, building::kDragonLair}) {
                player->buildBuilding(id);
            }
            JiuguanHeroData candidate;
            player->createJiuguanHero(1, 5, &candidate);
            player->setItemCount(itemtype::kFightPosition, 1, 1);
            player->heroPlaceInFightPos(player->ownInitHero(&candidate), 1);
            player->setItemCount(itemtype::kSoldiersMarching, 5014, 400);
            player->setItemCount(itemtype::kSoldiersMarching, 5016, 200);
            player->setItemCount(itemtype::kGoods, goods::kGems, 100);
            player->setMacros(counter::kBattleSpeed, 4);
            player->setMacros(counter::kTrialAttempts, 3);
            player->setMacros(counter::kBossHealth, 240000);  // 4 %
            // The day's reset has run: it would heal the dragon.
            player->setMacros(counter::kNextDailyReset, kStartTime + 50000);
        });
    }
};

TEST_F(ChallengeScenarioTest, ATrialBattleTwoEternalFloorsASweepAndALairFight) {
    prepareChallenges();
    std::filesystem::create_directories("screenshots/challenges");
    EXPECT_EQ(run(scenarioScript("challenges.txt"), engine::RunOptions::Display::Offscreen), 0);
    ASSERT_FALSE(runner_->failed()) << runner_->error();
    EXPECT_TRUE(runner_->finished());

    PlayData* player = PlayData::data();
    EXPECT_EQ(player->getMacrosCount(counter::kTrialAttempts), 2);
    EXPECT_EQ(player->getMacrosCount(counter::kTrialWins), 1);
    EXPECT_EQ(player->getMacrosCount(counter::kRewardLevel2), 0);
    EXPECT_EQ(player->getMacrosCount(counter::kEternalBestFloor), 2);
    EXPECT_EQ(player->getMacrosCount(counter::kEternalSweepsToday), 1);
    EXPECT_EQ(player->getMacrosCount(counter::kBossFightsToday), 1);
    EXPECT_EQ(player->getMacrosCount(counter::kBossHealth), 0);
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kDragonToken), 1);
    expectScreenshots("screenshots/challenges/", {"trial_ground.png", "trial_ground_won.png", "eternal_trial.png",
                                                  "eternal_floor2_won.png", "sweep.png", "lair.png", "lair_won.png"});
}

}  // namespace
}  // namespace scenario
