// The workshops' rules: moving workers within a level's limit, one transaction per move, and a
// stored number of workers above the limit.
#include <gtest/gtest.h>

#include <algorithm>

#include "city/EconomyTestSupport.h"
#include "resources/Workshops.h"
#include "save/SaveIds.h"
#include "support/LogCommits.h"

namespace {

using WorkshopRulesTest = economy_test::EconomyTest;

// Follows one workshop through the possible answers to a move: 132 for a worker added, 130 for one
// removed, 131 when it is full, 133 and 134 for an empty pool, and 0 when there is nothing to
// remove. After the moves the workshop's count and the idle pool are read together, because a
// worker leaves one exactly as he enters the other.
TEST_F(WorkshopRulesTest, WorkersMoveBetweenThePoolAndAWorkshopWithinItsCapacity) {
    player_->buildBuilding(10);  // 4 idle workers
    player_->buildBuilding(11);  // level 1: room for 5
    ASSERT_EQ(player_->getMacrosCount(counter::kIdleWorkers), 4);
    EXPECT_EQ(workshopCapacity(11), 5);

    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(addWorkerToWorkshop(11), 132);
    }
    EXPECT_EQ(player_->getWorkerCount(11), 4);
    EXPECT_EQ(player_->getMacrosCount(counter::kIdleWorkers), 0);
    // An empty pool while the houses can still grow, then once they cannot.
    EXPECT_EQ(addWorkerToWorkshop(11), 133);
    player_->buildBuilding(10);
    player_->buildBuilding(10);  // maximum level 3; 8 more workers
    // The upgrades brought new idle workers, so the pool is emptied by hand to reach the other
    // message for an empty pool.
    player_->setMacros(counter::kIdleWorkers, 0);
    EXPECT_EQ(addWorkerToWorkshop(11), 134);
    EXPECT_EQ(player_->getWorkerCount(11), 4);

    player_->setMacros(counter::kIdleWorkers, 3);
    EXPECT_EQ(addWorkerToWorkshop(11), 132);
    // Two workers are still idle, so the refusal comes from the limit of 5, and the pool must keep
    // both.
    EXPECT_EQ(addWorkerToWorkshop(11), 131);  // full at 5
    EXPECT_EQ(player_->getWorkerCount(11), 5);
    EXPECT_EQ(player_->getMacrosCount(counter::kIdleWorkers), 2);

    EXPECT_EQ(removeWorkerFromWorkshop(11), 130);
    EXPECT_EQ(player_->getWorkerCount(11), 4);
    EXPECT_EQ(player_->getMacrosCount(counter::kIdleWorkers), 3);

    // Removing from an empty workshop changes nothing and says nothing.
    player_->buildBuilding(12);
    EXPECT_EQ(removeWorkerFromWorkshop(12), 0);
    EXPECT_EQ(player_->getWorkerCount(12), 0);
    EXPECT_EQ(player_->getMacrosCount(counter::kIdleWorkers), 3);
}

TEST_F(WorkshopRulesTest, AWorkshopHoldsFiveWorkersALevel) {
    struct Case {
        int level;
        int workers;
        int message;
        int after;
    };
    // The limit is 5 times the level. At level 2, a ninth worker may be joined by a tenth, but 10
    // is refused; the same 10 workers at level 3 leave room up to 15.
    const Case cases[] = {
        {1, 4, 132, 5}, {1, 5, 131, 5}, {2, 9, 132, 10}, {2, 10, 131, 10}, {3, 10, 132, 11},
    };
    for (const Case& c : cases) {
        player_->setItemCount(itemtype::kBuildingLevel, 11, c.level);
        player_->setItemCount(itemtype::kWorkers, 11, c.workers);
        player_->setMacros(counter::kIdleWorkers, 3);
        EXPECT_EQ(addWorkerToWorkshop(11), c.message) << c.level << "/" << c.workers;
        EXPECT_EQ(player_->getWorkerCount(11), c.after);
        // The pool shrinks by what the workshop gained: from 4 to 5 workers leaves 3 - 1 = 2, and
        // a refused move leaves 3.
        EXPECT_EQ(player_->getMacrosCount(counter::kIdleWorkers), 3 - (c.after - c.workers));
    }
}

TEST_F(WorkshopRulesTest, AWorkerMovedIsOneTransaction) {
    player_->setItemCount(itemtype::kBuildingLevel, 11, 1);
    player_->setMacros(counter::kIdleWorkers, 2);
    // Adding runs first because the removal needs a worker to take out. The checkpoint inside the
    // loop lets each move be counted by itself.
    for (bool adding : {true, false}) {
        ASSERT_TRUE(DBUtil::getInstance()->checkpoint());
        EXPECT_NE(adding ? addWorkerToWorkshop(11) : removeWorkerFromWorkshop(11), 0);
        EXPECT_EQ(test_support::logCommits(DBUtil::getInstance()->path()), 1) << adding;
    }
}

TEST_F(WorkshopRulesTest, MoreStoredWorkersThanTheLevelAllowsAreCountedAsItsLimit) {
    player_->setItemCount(itemtype::kBuildingLevel, 11, 1);  // room for 5, 2 goods 3 each
    player_->setItemCount(itemtype::kWorkers, 11, 12);
    player_->setItemCount(itemtype::kBuildingLevel, 12, 1);
    player_->setItemCount(itemtype::kWorkers, 12, 3);
    player_->setMacros(counter::kIdleWorkers, 1);
    // The 12 stored workers count as 5, giving 5 * 2 = 10 of goods 3. Workshop 12 is within its
    // limit, so its 3 workers give 3 * 2 = 6 of goods 4.
    EXPECT_EQ(getProduceDic(), (ProduceDic{{3, 10}, {4, 6}}));
    EXPECT_EQ(addWorkerToWorkshop(11), 131);  // full
    EXPECT_EQ(removeWorkerFromWorkshop(11), 130);
    // The removal starts from the limit and not from the stored 12, so 5 - 1 = 4 remain. One
    // worker goes back to the pool; the surplus of 7 is not turned into idle workers.
    EXPECT_EQ(player_->getWorkerCount(11), 4);
    EXPECT_EQ(player_->getMacrosCount(counter::kIdleWorkers), 2);
    EXPECT_EQ(player_->getWorkerCount(12), 3);  // nothing else touched
    // Several calls above read the same workshop, yet the surplus is reported a single time.
    EXPECT_EQ(std::count_if(lines_.begin(), lines_.end(),
                            [](const std::string& line) {
                                return line.find("Workshop 11 holds 12 workers") != std::string::npos;
                            }),
              1);
}

TEST_F(WorkshopRulesTest, OnePayoutIsPerWorkerTimesWorkersPlusTheBonusOfWorkshopGoods) {
    // The bonus array starts at goods 3, so this is the bonus of goods 4.
    player_->gongfangBonus[4 - 3] = 7;
    struct Case {
        int goods;
        int perWorker;
        int workers;
        int total;
    };
    // Goods 4 gives 2 * 5 + 7 = 17, and still 7 with no workers, since the bonus does not depend
    // on them. Goods 2 and 10 lie outside the workshop goods and yield 0 whatever the other
    // numbers are.
    const Case cases[] = {{3, 2, 5, 10}, {4, 2, 5, 17}, {4, 2, 0, 7}, {10, 2, 5, 0}, {2, 9, 9, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(getRealCount(c.goods, c.perWorker, c.workers), c.total) << c.goods;
    }
}

}  // namespace
