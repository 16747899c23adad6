// A process killed (SIGKILL) in the middle of a defeat or a revive leaves the save as it was
// before or as it is after, never heroes dead with their soldiers restored or the other way round.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "battle/DefeatRules.h"
#include "save/DBUtil.h"
#include "save/HeroData.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "support/GameTest.h"

namespace {

constexpr int kTroop = 5001;
constexpr int kSoldiers = 40;
constexpr int kBagGood = 5;
constexpr int kBagCount = 9;
constexpr int kGems = 100;
constexpr int kPrice = 10;

class DefeatCrashTest : public test_support::GameTest {
protected:
    DefeatCrashTest() : GameTest("brenmarch-defeat-crash", 3) {}

    void SetUp() override {
        GameTest::SetUp();
        PlayData* player = PlayData::data();
        JiuguanHeroData candidate;
        candidate.id = 1;
        candidate.level = 1;
        hero_ = player->ownInitHero(&candidate);
        player->setItemCount(itemtype::kFightPosition, 1, 1);
        player->heroPlaceInFightPos(hero_, 1);
        player->setItemCount(itemtype::kSoldiersMarching, kTroop, kSoldiers);
        player->setItemCount(itemtype::kBag, kBagGood, kBagCount);
        player->setItemCount(itemtype::kGoods, goods::kGems, kGems);
        closeSave();
    }

    // A connection must not cross fork().
    static void closeSave() {
        PlayData::destroyInstance();
        DBUtil::getInstance()->closeDB();
    }

    // Runs `work` in a child that is killed by the signal it raises inside; true when it was.
    static bool killedChild(const std::function<void()>& work) {
        pid_t child = fork();
        if (child == 0) {
            work();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    static void die() { raise(SIGKILL); }

    static bool revive(const DefeatSnapshot& snapshot, const std::function<void()>& beforeCommit) {
        PlayData* player = PlayData::data();
        return reviveParty(
            snapshot,
            [player] {
                player->addItem(itemtype::kGoods, goods::kGems, -kPrice);
                return true;
            },
            [player, &snapshot] {
                player->setItemCount(itemtype::kSoldiersMarching, kTroop, kSoldiers);
                for (int seq : snapshot.heroSeqs) {
                    player->heroRevive(seq);
                    player->heroPlaceInZhushouPos(seq, kStayFightBase + 1);
                }
            },
            beforeCommit);
    }

    // The save as a fresh process reads it: alive and restored, or dead and cleared.
    void expectBeforeDefeat() {
        PlayData* player = PlayData::data();
        HeroData hero = player->getHero(hero_);
        EXPECT_FALSE(hero.isdie);
        EXPECT_EQ(hero.staypos, kStayFightBase + 1);
        EXPECT_EQ(player->getItemCountOnly(itemtype::kSoldiersMarching, kTroop), kSoldiers);
        EXPECT_EQ(player->getItemCountOnly(itemtype::kBag, kBagGood), kBagCount);
    }

    void expectAfterDefeat() {
        PlayData* player = PlayData::data();
        HeroData hero = player->getHero(hero_);
        EXPECT_TRUE(hero.isdie);
        EXPECT_EQ(hero.staypos, 0);
        EXPECT_EQ(player->getItemCountOnly(itemtype::kSoldiersMarching, kTroop), 0);
        EXPECT_EQ(player->getItemCountOnly(itemtype::kBag, kBagGood), 0);
    }

    // The battle took every soldier; the defeat screen snapshots and settles.
    static DefeatSnapshot lostBattle() {
        PlayData::data()->setItemCount(itemtype::kSoldiersMarching, kTroop, 0);
        DefeatSnapshot snapshot = takeDefeatSnapshot();
        EXPECT_TRUE(settleDefeat());
        return snapshot;
    }

    int hero_ = 0;
};

TEST_F(DefeatCrashTest, KilledInsideTheDefeatLeavesThePartyAsBefore) {
    ASSERT_TRUE(killedChild([] { settleDefeat(die); }));
    expectBeforeDefeat();
}

TEST_F(DefeatCrashTest, KilledAfterTheDefeatLeavesItWhole) {
    ASSERT_TRUE(killedChild([] {
        settleDefeat();
        die();
    }));
    expectAfterDefeat();
}

TEST_F(DefeatCrashTest, KilledInsideTheReviveLeavesTheDefeatAndTheGems) {
    DefeatSnapshot snapshot = lostBattle();
    closeSave();
    ASSERT_TRUE(killedChild([&snapshot] { revive(snapshot, die); }));
    expectAfterDefeat();
    EXPECT_EQ(PlayData::data()->getItemCountOnly(itemtype::kGoods, goods::kGems), kGems);
}

TEST_F(DefeatCrashTest, KilledAfterTheReviveFindsThePartyRestored) {
    DefeatSnapshot snapshot = lostBattle();
    ASSERT_EQ(snapshot.bag.size(), 1u);
    closeSave();
    ASSERT_TRUE(killedChild([&snapshot] {
        revive(snapshot, {});
        die();
    }));
    expectBeforeDefeat();
    EXPECT_EQ(PlayData::data()->getItemCountOnly(itemtype::kGoods, goods::kGems), kGems - kPrice);
}

}  // namespace
