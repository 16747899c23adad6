// Claiming achievements: the goals of the types claimed on a condition, the points rewards one
// step per claim, the review mode's list, and a claim saved with its reward.
#include <functional>
#include <set>
#include <vector>

#include "RewardsTest.h"
#include "rewards/ChengjiuList.h"
#include "support/FullDisk.h"
#include "support/LogCommits.h"
#include "support/Toasts.h"

namespace rewards_test {
namespace {

using AchievementsTest = RewardsTest;

// Returns the ids of the stored achievements as a set, so expectations do not depend on the order
// of the rows. An id column that is missing or not a number makes the test throw.
std::set<int> claimed(PlayData* player) {
    std::set<int> ids;
    for (const DbRow& row : player->getItemVector(itemtype::kAchievement)) {
        ids.insert(std::stoi(row.at("id")));
    }
    return ids;
}

// Pays rewards by the points total but moves on by one step per claim. In the first case the total
// runs 4, 25, 26, 27, 28: nothing is paid at 4, then 30, 40 and 50 gems for the first three steps,
// and nothing at 28 because the fourth step lies higher.
TEST_F(AchievementsTest, PointsRewardsArePaidOneStepPerClaim) {
    struct Claim {
        int id;
        int gems;  // paid with it
    };
    struct Case {
        const char* what;
        int stepsPaid;
        std::vector<Claim> claims;
    };
    // Points: 17 is worth 4, 16 is worth 21, the others 1.
    const Case cases[] = {
        {"4 then 25 pays the 5-point reward only; each next claim pays the next step it reaches",
         0,
         {{17, 0}, {16, 30}, {13, 40}, {1, 50}, {2, 0}}},
        {"a step not reached waits", 3, {{16, 0}, {17, 0}}},
        {"after the tenth step nothing more", 10, {{16, 0}, {17, 0}}},
    };
    for (const Case& c : cases) {
        // Both the claims and the step counter are set back, since the points are summed over the
        // stored claims and would otherwise carry into the next case.
        player_->clearItems(itemtype::kAchievement);
        player_->setMacros(counter::kAchievePointsStep, c.stepsPaid);
        int steps = c.stepsPaid;
        for (const Claim& claim : c.claims) {
            const int gems = stock(goods::kGems);
            lines_.clear();
            player_->getAchieve(claim.id);
            EXPECT_GE(player_->getItemCountOnly(itemtype::kAchievement, claim.id), 1) << c.what;
            EXPECT_EQ(stock(goods::kGems), gems + claim.gems) << c.what << ", claim " << claim.id;
            // The expected step advances with a paid claim only. A claim without gems must leave
            // the counter alone, or a later reward would be skipped.
            steps += claim.gems > 0 ? 1 : 0;
            EXPECT_EQ(player_->getMacrosCount(counter::kAchievePointsStep), steps) << c.what << ", claim " << claim.id;
            // The tip names the points total after the claim and then the gems. It appears once
            // for a paid step and not at all for an unpaid claim, when this text would end in 0.
            const std::string tip = "[tip] L160 " + std::to_string(player_->getSumCount(itemtype::kAchievement)) + " " +
                                    std::to_string(claim.gems);
            EXPECT_EQ(linesStartingWith(tip).size(), claim.gems > 0 ? 1u : 0u) << c.what << ", claim " << claim.id;
        }
    }
}

// Runs each kind of goal just below and just at its condition, then asks a second time. Recruits
// and revives pass their grade or star as the value; the other kinds read stored counters and pass
// 0. For the gems goal the target itself is not enough: 1000 claims nothing and 1001 claims goal
// 15, while the five-share goal is met at exactly 5 in a later test.
TEST_F(AchievementsTest, GoalsClaimedOnAConditionAndEveryGoalMetAtOnce) {
    struct Case {
        const char* what;
        int type, value;
        std::function<void()> setUp;
        std::set<int> claims;
    };
    const Case cases[] = {
        {"a grade-2 recruit", achievekind::kHeroBought, 2, [] {}, {}},
        {"a grade-3 recruit", achievekind::kHeroBought, 3, [] {}, {6}},
        {"a star-2 revive", achievekind::kHeroRevived, 2, [] {}, {}},
        {"a star-3 revive", achievekind::kHeroRevived, 3, [] {}, {8}},
        {"technology 5 in study",
         achievekind::kTechnologyStudied,
         0,
         [this] { player_->setItemCount(itemtype::kTechState, 5, 2); },
         {}},
        {"technology 5 studied",
         achievekind::kTechnologyStudied,
         0,
         [this] { player_->setItemCount(itemtype::kTechState, 5, 3); },
         {4}},
        {"1000 gems gained, no purchase",
         achievekind::kGemsAndVip,
         0,
         [this] { player_->setMacros(counter::kGemsGained, 1000); },
         {}},
        {"the first purchase (target 3)",
         achievekind::kGemsAndVip,
         0,
         [this] {
             player_->setMacros(counter::kGemsGained, 1000);
             player_->setMacros(counter::kVipLevel, 1);
         },
         {14}},
        {"1001 gems gained (target 1000)",
         achievekind::kGemsAndVip,
         0,
         [this] { player_->setMacros(counter::kGemsGained, 1001); },
         {15}},
        {"four shares meet two goals of three",
         achievekind::kShares,
         0,
         [this] { player_->setMacros(counter::kShares, 4); },
         {13, 17}},
    };
    for (const Case& c : cases) {
        player_->clearItems(itemtype::kAchievement);
        // Without these resets the purchase case would leave its VIP level behind, and the
        // 1001-gem case after it would claim goal 14 along with 15.
        player_->setMacros(counter::kVipLevel, 0);
        player_->setMacros(counter::kGemsGained, 0);
        c.setUp();
        lines_.clear();
        player_->checkAchieve(c.type, c.value);
        EXPECT_EQ(claimed(player_), c.claims) << c.what;
        // One notice per claimed goal, so four shares must announce two.
        EXPECT_EQ(linesStartingWith("[notice] L289").size(), c.claims.size()) << c.what;
        // Claimed once.
        lines_.clear();
        player_->checkAchieve(c.type, c.value);
        EXPECT_TRUE(linesStartingWith("[notice] L289").empty()) << c.what;
    }
}

TEST_F(AchievementsTest, AClaimShowsItsNameCentred) {
    showCity();
    driver_->advance(0.1);
    player_->getAchieve(9);
    // A single toast is expected: goal 9 is worth one point, which reaches no reward, so no tip
    // about gems joins it.
    EXPECT_EQ(test_support::shownToasts(), std::vector<std::string>{"L289 消灭敌军"});
}

TEST_F(AchievementsTest, ReviewModeHidesTheGambleGoalsFromTheListAndStillClaimsThem) {
    std::vector<int> all;
    for (int id = 1; id <= 17; ++id) all.push_back(id);
    std::vector<int> reviewed = all;
    // Ids start at 1, so index 2 holds id 3.
    reviewed.erase(reviewed.begin() + 2);  // 3, the gamble goal

    player_->setSystemConfig(2, "banhaoReviewing&no");
    EXPECT_EQ(ChengjiuList::achievementIds(), all);
    player_->setSystemConfig(2, "banhaoReviewing&yes");
    EXPECT_EQ(ChengjiuList::achievementIds(), reviewed);

    // Review mode is still on here. It filters the list but not the check, so the goal is claimed
    // although its row is hidden.
    player_->setMacros(counter::kGamblesWon, 1);
    player_->checkAchieve(achievekind::kGamblesWon, 0);
    EXPECT_EQ(claimed(player_), std::set<int>{3});
}

TEST_F(AchievementsTest, AClaimAndItsPointsRewardAreOneTransaction) {
    player_->setMacros(counter::kShares, 5);
    DBUtil::getInstance()->checkpoint();
    player_->checkAchieve(achievekind::kShares, 0);  // 13, 16 and 17: 26 points, two steps paid
    EXPECT_EQ(claimed(player_), (std::set<int>{13, 16, 17}));
    // Three goals make three commits although two rewards were paid as well: a reward is saved
    // inside the transaction of the claim that earned it and adds none of its own.
    EXPECT_EQ(test_support::logCommits(DBUtil::getInstance()->path()), 3);
    EXPECT_EQ(player_->getMacrosCount(counter::kAchievePointsStep), 2);

    // A claim that cannot be saved is neither kept nor announced.
    strictLog_.expectError("提交事务记录失败");
    const int gems = stock(goods::kGems);
    lines_.clear();
    {
        test_support::FullDisk full;
        player_->getAchieve(1);
    }
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kAchievement, 1), 0);
    EXPECT_EQ(player_->getMacrosCount(counter::kAchievePointsStep), 2);
    EXPECT_EQ(stock(goods::kGems), gems);
    // Neither the notice nor the reward tip may appear, which means that messages have to wait for
    // the commit to succeed.
    EXPECT_TRUE(linesStartingWith("[notice] L289").empty());
    EXPECT_TRUE(linesStartingWith("[tip] L160").empty());
}

}  // namespace
}  // namespace rewards_test
