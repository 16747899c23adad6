// The trial ground: the tries and their refill, a battle that costs its try whatever the outcome,
// the win's gold, equipment and gems in that order, and the win counters.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "challenge/ShilianRules.h"
#include "challenge/ShilianchangLayer.h"
#include "challenge/ChallengeTest.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "ui/TimeText.h"
#include "net/NetTime.h"
#include "troops/HeroChooseLayerFight.h"

namespace {

using challenge_test::ChallengeTest;

// Follows a trial from the page's difficulty buttons through the lineup question and the battle
// back to the page. The try is taken and a reward level noted when the battle starts; the result
// screen's button then pays a win or just returns, clears the reward level and shows the page
// again. The reward rules are also called directly, with given rewards to check the payment and
// with rolled ones to check the ranges.
class TrialGroundTest : public ChallengeTest {
protected:
    // Looks under the city layer, where this page is attached; nullptr when the tap did not open
    // it.
    ShilianchangLayer* openPage() {
        tapWidget(button(14));
        driver_->step();
        return dynamic_cast<ShilianchangLayer*>(city()->getChildByTag(MainCityLayer::kTrialGroundTag));
    }
    int gems() const { return player_->getItemCount(itemtype::kGoods, goods::kGems); }
};

TEST_F(TrialGroundTest, TheCityButtonOpensThePageWithItsTexts) {
    ShilianchangLayer* page = openPage();
    ASSERT_NE(page, nullptr);
    engine::ui::WidgetLayer* layout = page->getLayout();
    EXPECT_EQ(text(layout, "Label_1"), "L78 3");
    // Labels 2 to 7 carry the texts 326 to 331 in the same order, which is why one offset of 324
    // serves them all.
    for (int k = 2; k <= 7; ++k)
        EXPECT_EQ(text(layout, ("Label_" + std::to_string(k)).c_str()), "L" + std::to_string(324 + k));
    EXPECT_EQ(page->getMainTitle()->getString(), "L77");
    // Works out the expected text at the moment of the call, so it can be used again after time
    // has passed.
    auto countdown = [] {
        const int left = PlayData::data()->getMacrosCount(counter::kNextDailyReset) - NetTime::getIns()->getTime();
        return "L82 " + getTimeString(left, true);
    };
    EXPECT_EQ(page->getRightTitle()->getString(), countdown());
    // 60 * 61 frames are 61 seconds. The fixture puts the reset 3600 seconds after the start, so
    // at most 3539 remain, which is 58 minutes and 59 seconds; the prefix below leaves the seconds
    // open.
    driver_->step(60 * 61);
    EXPECT_EQ(page->getRightTitle()->getString(), countdown());
    EXPECT_EQ(page->getRightTitle()->getString().rfind("L82 00:58:", 0), 0u);
}

TEST_F(TrialGroundTest, WithoutTriesOnlyTheRefillIsOfferedAndItRestoresThree) {
    struct Case {
        int gems;
        bool refilled;
    };
    // The refill costs 30 gems: exactly 30 is enough and leaves 0, 29 is refused and keeps both
    // the gems and the empty tries, and 100 leaves 70.
    const Case cases[] = {{30, true}, {29, false}, {100, true}};
    ShilianchangLayer* page = openPage();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        player_->setMacros(counter::kTrialAttempts, 0);
        player_->setItemCount(itemtype::kGoods, goods::kGems, c.gems);
        // The counters were changed behind the page's back, so it is told to refresh before its
        // buttons are pressed.
        page->updateTime();
        // With no tries left, each of the three difficulty buttons must ask for the refill and
        // none may open the lineup. The first two questions are declined, so that only the third
        // can cost gems.
        for (int n = 1; n <= 3; ++n) {
            page->touchTarget(page->getLayout()->getWidgetByName(("Button_" + std::to_string(n)).c_str()));
            TipLayer* box = confirmBox();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(text(box->getLayout(), "Label_1"), "L79");
            EXPECT_EQ(childOf<HeroChooseLayerFight>(scene()), nullptr);
            if (n < 3) pressConfirm(false);
        }
        pressConfirm(true);
        EXPECT_EQ(player_->getMacrosCount(counter::kTrialAttempts), c.refilled ? 3 : 0);
        EXPECT_EQ(gems(), c.refilled ? c.gems - 30 : c.gems);
        EXPECT_EQ(text(page->getLayout(), "Label_1"), c.refilled ? "L78 3" : "L78 0");
    }
}

TEST_F(TrialGroundTest, ABattleCostsItsTryWonOrLostAndTheWinIsPaidOnce) {
    struct Case {
        const char* name;
        int soldiers;
        bool wins;
    };
    const Case cases[] = {{"a strong party wins", 3000, true}, {"a single soldier loses", 1, false}};
    // The hero is created once, outside the loop; the cases then change only the number of
    // soldiers, because another call would add a second hero.
    marchingParty(5001, 1);
    ShilianchangLayer* page = openPage();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player_->setItemCount(itemtype::kSoldiersMarching, 5001, c.soldiers);
        const int tries = player_->getMacrosCount(counter::kTrialAttempts);
        const int gold = player_->getItemCount(itemtype::kGoods, goods::kGold);
        // Win counters lie side by side, one for each difficulty counted from 0. Button_2 starts
        // difficulty 1, hence the + 1 here and below.
        const int winsBefore = player_->getMacrosCount(counter::kTrialWins + 1);
        page->touchTarget(page->getLayout()->getWidgetByName("Button_2"));
        pressConfirm(true);
        // Spent with the battle's reward level before the battle runs.
        EXPECT_EQ(player_->getMacrosCount(counter::kTrialAttempts), tries - 1);
        EXPECT_EQ(player_->getMacrosCount(counter::kRewardLevel2), 6);
        FightLayer* fight = playBattle();
        ASSERT_NE(fight, nullptr);
        ASSERT_EQ(won(fight), c.wins);
        // The battle is used once more after its screen was left, so a reference is held until the
        // second leaveResult is done.
        fight->retain();
        leaveResult(fight);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(player_->getMacrosCount(counter::kTrialAttempts), tries - 1);
        // The reward level is set only while a battle is open; both a win and a loss have to bring
        // it back to 0.
        EXPECT_EQ(player_->getMacrosCount(counter::kRewardLevel2), 0);
        EXPECT_EQ(player_->getMacrosCount(counter::kTrialWins + 1), winsBefore + (c.wins ? 1 : 0));
        if (c.wins) {
            // A lower bound only: difficulty 1 rolls at least 1000 gold, and the victory screen
            // may add gold of its own.
            EXPECT_GE(player_->getItemCount(itemtype::kGoods, goods::kGold), gold + 1000);
            EXPECT_TRUE(noticed("L81金币+"));
        }
        // The callbacks were taken: leaving again pays nothing more.
        const int wins = player_->getMacrosCount(counter::kTrialWins + 1);
        leaveResult(fight);
        fight->release();
        EXPECT_EQ(player_->getMacrosCount(counter::kTrialWins + 1), wins);
        EXPECT_EQ(text(page->getLayout(), "Label_1"), "L78 " + std::to_string(tries - 1));
    }
}

TEST_F(TrialGroundTest, WithoutServerTimeNoBattleStartsAndNoTryIsSpent) {
    marchingParty(5001, 100);
    ShilianchangLayer* page = openPage();
    ASSERT_NE(page, nullptr);
    // Time is lost after the page has opened, so it is the start of the battle that has to notice.
    loseTrustedTime();
    ASSERT_EQ(NetTime::getIns()->getTime(), 0);
    page->hideSelf();  // as the lineup pages leave it
    page->startFight();
    driver_->step();
    EXPECT_EQ(runningFight(), nullptr);
    EXPECT_EQ(player_->getMacrosCount(counter::kTrialAttempts), 3);
    EXPECT_EQ(player_->getMacrosCount(counter::kRewardLevel2), 0);
    // No result screen will follow to bring the hidden page back, so the refused start has to show
    // it itself.
    EXPECT_TRUE(page->isVisible());
}

TEST_F(TrialGroundTest, WinRewardsByDifficultyInTheirOrder) {
    struct Case {
        int difficulty;
        shilian::WinReward reward;
        std::string text;
    };
    // The reward fields are gold, equipment quality and gems. The comma after the gold is there
    // even when no piece follows, so quality 0 ends the text in a comma or, with gems behind it,
    // leaves two in a row. <piece> marks where the name of the item goes, since which piece comes
    // out is not known beforehand.
    const Case cases[] = {
        {0, {700, 0, 0}, "L81金币+700,"},
        {1, {1200, 3, 0}, "L81金币+1200,<piece>+1"},
        {2, {1999, 5, 17}, "L81金币+1999,<piece>+1,钻石+17"},
        {2, {1500, 0, 10}, "L81金币+1500,,钻石+10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int gold = player_->getItemCount(itemtype::kGoods, goods::kGold);
        const int gemsBefore = gems();
        const size_t pieces = player_->getAllEquips().size();
        const int wins = player_->getMacrosCount(counter::kTrialWins + c.difficulty);
        // Takes the reward as given instead of rolling it, so gold and gems can be checked to the
        // unit.
        std::string said = shilian::payWin(c.difficulty, c.reward);
        EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGold), gold + c.reward.gold);
        EXPECT_EQ(gems(), gemsBefore + c.reward.gems);
        EXPECT_EQ(player_->getMacrosCount(counter::kTrialWins + c.difficulty), wins + 1);
        const DbRows rows = player_->getAllEquips();
        ASSERT_EQ(rows.size(), pieces + (c.reward.equipQuality > 0 ? 1 : 0));
        std::string expected = c.text;
        if (c.reward.equipQuality > 0) {
            // The new piece is the one with the highest seq, whatever the order of the rows.
            // Fields are text, so they are compared as numbers: as text, "10" would come before
            // "9".
            const DbRow* newest = &rows.front();
            for (const DbRow& row : rows) {
                if (std::atoi(row.at("seq").c_str()) > std::atoi(newest->at("seq").c_str())) newest = &row;
            }
            // Set pieces are raised to at least quality 4.
            EXPECT_GE(std::atoi(newest->at("level").c_str()), c.reward.equipQuality);
            const int item = std::atoi(newest->at("id").c_str());
            expected.replace(expected.find("<piece>"), 7, DataConfigMgr::GetInstance()->getItemName(item));
        }
        EXPECT_EQ(said, expected);
    }
}

TEST_F(TrialGroundTest, RolledRewardsStayInTheirRanges) {
    struct Range {
        int goldLow;
        int lowestQuality;
        int highestQuality;
        bool gems;
    };
    // Each gold range is 500 wide with its upper end left out: 500 to 999, 1000 to 1499 and 1500
    // to 1999. Only difficulty 2 may give gems.
    const Range ranges[] = {{500, 1, 1, false}, {1000, 2, 3, false}, {1500, 4, 5, true}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(d);
        int equipped = 0;
        int withGems = 0;
        for (int i = 0; i < 400; ++i) {
            const shilian::WinReward r = shilian::rollWin(d);
            EXPECT_GE(r.gold, ranges[d].goldLow);
            EXPECT_LT(r.gold, ranges[d].goldLow + 500);
            if (r.equipQuality > 0) {
                ++equipped;
                EXPECT_GE(r.equipQuality, ranges[d].lowestQuality);
                EXPECT_LE(r.equipQuality, ranges[d].highestQuality);
            }
            if (r.gems > 0) {
                ++withGems;
                EXPECT_GE(r.gems, 10);
                EXPECT_LE(r.gems, 17);
            }
        }
        // The rolls are random and no seed is set here, so the bounds are wide: of 400 wins, more
        // than 80 and fewer than 160 must bring equipment, which is between 20 and 40 percent. For
        // gems the same idea gives 15 to 35 percent.
        EXPECT_GT(equipped, 80);
        EXPECT_LT(equipped, 160);
        if (ranges[d].gems) {
            EXPECT_GT(withGems, 60);
            EXPECT_LT(withGems, 140);
        } else {
            EXPECT_EQ(withGems, 0);
        }
    }
}

TEST_F(TrialGroundTest, EnemiesComeFromTheDifficultysMap) {
    // Only difficulties 0 and 1 are rolled; for the third, just its map number is checked at the
    // end.
    for (int d = 0; d < 2; ++d) {
        const int map = shilian::mapOfDifficulty(d);
        const std::vector<int> pool = DataConfigMgr::GetInstance()->getRandMonster(map);
        const tagTMapCfg* record = DataConfigMgr::GetInstance()->getMapCfg(map);
        ASSERT_NE(record, nullptr);
        for (int i = 0; i < 50; ++i) {
            const std::vector<EnemyInfo> groups = shilian::rollEnemies(d);
            // Has to stop the test on failure, because groups[0] is read next and would not exist
            // in an empty list.
            ASSERT_GE(groups.size(), 2u);
            ASSERT_LE(groups.size(), 5u);
            // The map's limits are checked on the first group alone; for the others only troop and
            // level are.
            EXPECT_GE(groups[0].count, record->minMonsters);
            EXPECT_LE(groups[0].count, record->maxMonsters);
            for (const EnemyInfo& group : groups) {
                EXPECT_NE(std::find(pool.begin(), pool.end(), group.troop), pool.end());
                EXPECT_EQ(group.level, 1);
            }
        }
    }
    EXPECT_EQ(shilian::mapOfDifficulty(2), 10);
}

}  // namespace
