// Rules as one save transaction, and what the shown state does when the save cannot be written.
#include <string>
#include <vector>

#include "PlayDataTestSupport.h"
#include "save/SaveIds.h"
#include "support/FullDisk.h"

namespace playdata_test {
namespace {

// Gives each test a launched player and a count of failed writes. Rules are lambdas handed to
// transact: returning true asks for a commit, returning false takes back what they wrote. The
// tests then compare the player's answers with the tables.
class TransactTest : public PlayDataTest {
protected:
    void SetUp() override {
        PlayDataTest::SetUp();
        player_ = launch();
        // Set after the launch, so that failures_ holds what the test body causes.
        DBUtil::getInstance()->setWriteFailureHandler([this](const std::string&) { ++failures_; });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be gone before the fixture is.
        DBUtil::getInstance()->setWriteFailureHandler(nullptr);
        PlayDataTest::TearDown();
    }

    // The caches and the save agree on every counter and stock.
    void expectCachesMatchTheSave() {
        // The stored rows lead the comparison. An id with no row is not visited, which is why
        // tests that undo a new counter also ask for it by number, as with 900 and 901.
        for (const auto& [id, count] : storedCounters()) {
            EXPECT_EQ(player_->getMacrosCount(id), count) << "counter " << id;
        }
        for (const auto& [key, count] : storedItems()) {
            EXPECT_EQ(player_->getItemCountOnly(key.first, key.second), count)
                << "stock " << key.first << "/" << key.second;
        }
    }

    PlayData* player_ = nullptr;
    // Counts up through a test; one that wants to check a later stretch alone has to set it back
    // to 0 itself.
    int failures_ = 0;
};

TEST_F(TransactTest, ARefusedRuleLeavesTheSaveAndTheCachesAsTheyWere) {
    // Taken before the rule, so one comparison covers rows changed and rows added, in whichever
    // saved table they are.
    const Snapshot before = snapshot();
    const int gold = player_->getItemCountOnly(itemtype::kGoods, goods::kGold);
    const bool committed = player_->transact([&] {
        player_->addItem(itemtype::kGoods, goods::kGold, -500);
        player_->setMacros(900, 7);
        // A kept inner rule goes with the outer transaction.
        EXPECT_TRUE(player_->transact([&] {
            player_->setItemCount(itemtype::kBuildingLevel, 2, 1);
            return true;
        }));
        return false;
    });
    EXPECT_FALSE(committed);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kGoods, goods::kGold), gold);
    EXPECT_EQ(player_->getMacrosCount(900), 0);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kBuildingLevel, 2), 0);
    // A refusal is an ordinary answer and must not be reported as a failed write.
    EXPECT_EQ(failures_, 0);
}

// The player keeps copies of orders and parameters once they have been read. A rollback in the
// database does not touch such copies by itself, so they need to be undone or read again with it.
TEST_F(TransactTest, KeptOrdersAndParametersFollowTheSaveThroughARefusedRule) {
    ASSERT_TRUE(player_->recordOrder("ORDER-KEPT-1", 5));
    // The text is name&value, and getSystemParam returns the part after the sign.
    player_->setSystemConfig(2, "checkGem&80000");
    // These reads have to come before the rule: without them there might be no kept copy that
    // could go stale.
    ASSERT_EQ(player_->getOrderVector(nullptr).size(), 1u);  // both read and kept
    ASSERT_EQ(player_->getSystemParam("checkGem"), "80000");

    // One removal, one new order and one changed value, so each way of altering the kept copies
    // has to be undone.
    EXPECT_FALSE(player_->transact([&] {
        player_->removeOrder("ORDER-KEPT-1");
        player_->recordOrder("ORDER-KEPT-2", 6);
        player_->setSystemConfig(2, "checkGem&1");
        return false;
    }));
    const DbRows orders = player_->getOrderVector(nullptr);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].at("orderId"), "ORDER-KEPT-1");
    EXPECT_EQ(orders[0].at("buyType"), "5");
    EXPECT_EQ(player_->getSystemParam("checkGem"), "80000");

    // Accepted writes reach the kept copies without a new read.
    ASSERT_TRUE(player_->recordOrder("ORDER-KEPT-3", 7));
    ASSERT_TRUE(player_->removeOrder("ORDER-KEPT-1"));
    player_->setSystemConfig(2, "checkGem&5");
    // An order id picks out that order; nullptr, as below, asks for all of them.
    EXPECT_EQ(player_->getOrderVector("ORDER-KEPT-3").size(), 1u);
    EXPECT_TRUE(player_->getOrderVector("ORDER-KEPT-1").empty());
    EXPECT_EQ(player_->getSystemParam("checkGem"), "5");
    // Compares the kept list with a direct read of the table. By now only ORDER-KEPT-3 is left in
    // both.
    EXPECT_EQ(DBUtil::getInstance()->searchData("select orderId, buyType from payorder"),
              player_->getOrderVector(nullptr));
}

TEST_F(TransactTest, AnAcceptedRuleCommitsEveryRowTogether) {
    const int gold = player_->getItemCountOnly(itemtype::kGoods, goods::kGold);
    EXPECT_TRUE(player_->transact([&] {
        player_->addItem(itemtype::kGoods, goods::kGold, -500);
        player_->setMacros(900, 7);
        return true;
    }));
    // The new launch reads the values back from the save, so both writes must have been committed
    // and not merely cached. From here on the test uses the returned pointer.
    PlayData* again = relaunch();
    EXPECT_EQ(again->getItemCountOnly(itemtype::kGoods, goods::kGold), gold - 500);
    EXPECT_EQ(again->getMacrosCount(900), 7);
}

// What a rule tells waits for the outermost commit, in order, and is dropped with a rollback.
TEST_F(TransactTest, StepsAfterTheCommitRunOnlyOnceItHasCommitted) {
    std::vector<std::string> told;
    // With no rule open there is no commit to wait for, so the step runs before afterCommit
    // returns.
    player_->afterCommit([&] { told.push_back("outside"); });
    EXPECT_EQ(told, (std::vector<std::string>{"outside"}));

    told.clear();
    EXPECT_TRUE(player_->transact([&] {
        player_->afterCommit([&] { told.push_back("outer"); });
        player_->transact([&] {
            player_->afterCommit([&] { told.push_back("inner"); });
            return true;
        });
        // The inner rule has already been accepted here, but its step still waits, because the
        // outer rule could yet refuse.
        EXPECT_TRUE(told.empty());
        return true;
    }));
    EXPECT_EQ(told, (std::vector<std::string>{"outer", "inner"}));

    told.clear();
    EXPECT_FALSE(player_->transact([&] {
        player_->afterCommit([&] { told.push_back("rolled back"); });
        return false;
    }));
    // A later commit must not pick up the dropped step; if it had stayed in the queue, it would
    // run here.
    EXPECT_TRUE(player_->transact([] { return true; }));
    EXPECT_TRUE(told.empty());
}

// A refused inner rule takes back only its own writes (the save and the caches, a changed value
// and a new one) and its steps; the outer rule goes on and commits the rest.
// A rule that refuses inside another fails it too, whatever the outer rule answers: callers that
// ignore an inner rule's answer never keep half of it.
TEST_F(TransactTest, ARefusedInnerRuleFailsTheOuterRule) {
    const int gold = player_->getItemCountOnly(itemtype::kGoods, goods::kGold);
    bool told = false;
    EXPECT_FALSE(player_->transact([&] {
        player_->addItem(itemtype::kGoods, goods::kGold, 50);
        player_->afterCommit([&] { told = true; });
        // The answer is ignored on purpose. The outer rule returns true, yet its transact answers
        // false, and its own 50 gold and its step are gone too.
        player_->transact([&] {
            player_->setMacros(900, 3);
            return false;
        });
        return true;
    }));
    EXPECT_FALSE(told);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kGoods, goods::kGold), gold);
    EXPECT_EQ(player_->getMacrosCount(900), 0);
    // Inside a rule apart, the refusal stops there.
    EXPECT_TRUE(player_->transact([&] {
        player_->addItem(itemtype::kGoods, goods::kGold, 50);
        // transactApart limits the damage. The refusal of the rule inside it fails the apart rule
        // despite its own true, so counter 901 is undone as well, while the 50 gold of the outer
        // rule is committed.
        EXPECT_FALSE(player_->transactApart([&] {
            player_->transact([&] {
                player_->setMacros(900, 3);
                return false;
            });
            player_->setMacros(901, 4);
            return true;
        }));
        return true;
    }));
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kGoods, goods::kGold), gold + 50);
    EXPECT_EQ(player_->getMacrosCount(900), 0);
    EXPECT_EQ(player_->getMacrosCount(901), 0);
    expectCachesMatchTheSave();
}

// An apart rule can be refused without failing the rule around it. Its own writes and steps go,
// including those of an accepted rule inside it, and the outer rule carries on with the values it
// had before.
TEST_F(TransactTest, ARefusedApartRuleKeepsTheRestOfTheOuterRule) {
    const int gold = player_->getItemCountOnly(itemtype::kGoods, goods::kGold);
    // Counter 900 has three possible values to fall back to: 1 from before the outer rule, 2 from
    // the outer rule and 3 from the first write of the apart rule. Only 2 is right, so the undo
    // must return to the start of the apart rule, however often it wrote.
    player_->setMacros(900, 1);
    std::vector<std::string> told;
    EXPECT_TRUE(player_->transact([&] {
        player_->setMacros(900, 2);
        player_->afterCommit([&] { told.push_back("outer"); });
        EXPECT_FALSE(player_->transactApart([&] {
            player_->setMacros(900, 3);
            player_->setMacros(900, 4);
            // A counter that had no value before, so undoing it must bring back 0 rather than an
            // older number.
            player_->setMacros(901, 5);
            player_->addItem(itemtype::kGoods, goods::kGold, -100);
            player_->afterCommit([&] { told.push_back("refused"); });
            // Accepted, and still lost: it belongs to the apart rule, which refuses afterwards.
            EXPECT_TRUE(player_->transact([&] {
                player_->setItemCount(itemtype::kBuildingLevel, 2, 1);
                player_->afterCommit([&] { told.push_back("inside the refused"); });
                return true;
            }));
            return false;
        }));
        // Asked while the outer rule is still open, since its next steps may already depend on the
        // restored values.
        EXPECT_EQ(player_->getMacrosCount(900), 2);
        EXPECT_EQ(player_->getMacrosCount(901), 0);
        // Writes after the refusal build on the restored stock: the result is gold + 7, not gold -
        // 100 + 7.
        EXPECT_TRUE(player_->transact([&] {
            player_->addItem(itemtype::kGoods, goods::kGold, 7);
            player_->afterCommit([&] { told.push_back("kept"); });
            return true;
        }));
        return true;
    }));
    // The steps of the refused part are missing, and the others keep the order in which they were
    // given.
    EXPECT_EQ(told, (std::vector<std::string>{"outer", "kept"}));
    EXPECT_EQ(player_->getMacrosCount(900), 2);
    EXPECT_EQ(player_->getMacrosCount(901), 0);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kGoods, goods::kGold), gold + 7);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kBuildingLevel, 2), 0);
    expectCachesMatchTheSave();
    EXPECT_EQ(failures_, 0);
}

TEST_F(TransactTest, OnAFullDiskNothingIsToldAfterTheFailedCommit) {
    // The failed commit logs this error, so the test announces it beforehand.
    strictLog_.expectError("提交事务记录失败");
    bool told = false;
    {
        // The disk is full for as long as this object lives; the inner block ends that before the
        // checks.
        test_support::FullDisk full;
        // The rule itself agrees. The false comes from the commit, so callers have to read
        // transact's answer and not rely on what their rule returned.
        EXPECT_FALSE(player_->transact([&] {
            player_->setMacros(900, 7);
            player_->afterCommit([&] { told = true; });
            return true;
        }));
    }
    EXPECT_FALSE(told);
}

TEST_F(TransactTest, OnAFullDiskTheShownStateIsTheSavedOneAndTheFailureIsReported) {
    strictLog_.expectError("提交事务记录失败");
    const int gold = player_->getItemCountOnly(itemtype::kGoods, goods::kGold);
    {
        test_support::FullDisk full;
        // These three writes are made outside a rule and their callers see no result, so the
        // handler is how the failure becomes known.
        player_->addItem(itemtype::kGoods, goods::kGold, 1650);
        player_->setMacros(900, 7);
        player_->addMacros(901, 3);
        EXPECT_FALSE(player_->transact([&] {
            player_->addItem(itemtype::kGoods, goods::kGold, -500);
            player_->setItemCount(itemtype::kBuildingLevel, 2, 1);
            return true;
        }));
    }
    // At least one, since the number of reports for several failed writes is not fixed here.
    EXPECT_GE(failures_, 1);
    // The shown gold has neither the 1650 nor the -500: a value that could not be saved must not
    // stay in the cache, or it would vanish at the next launch.
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kGoods, goods::kGold), gold);
    EXPECT_EQ(player_->getMacrosCount(900), 0);
    EXPECT_EQ(player_->getMacrosCount(901), 0);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kBuildingLevel, 2), 0);
    expectCachesMatchTheSave();

    // Once there is room again, writes are saved and shown.
    failures_ = 0;
    player_->addItem(itemtype::kGoods, goods::kGold, 1650);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kGoods, goods::kGold), gold + 1650);
    EXPECT_EQ(failures_, 0);
    expectCachesMatchTheSave();
}

}  // namespace
}  // namespace playdata_test
