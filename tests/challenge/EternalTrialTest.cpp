// The eternal trial: milestones and their rewards, a run above the best through the battle's
// endless mode, the sweep's price and loot, and a best floor in the save that no battle can hold.
#include <algorithm>
#include <string>
#include <vector>

#include "challenge/ChallengeHooks.h"
#include "challenge/ChallengeTest.h"
#include "challenge/YonghengRules.h"
#include "challenge/YonhengshilianLayer.h"
#include "battle/YonghengFightWinLayer.h"
#include "data/DataConfigMgr.h"
#include "engine/base/Random.h"
#include "save/DBUtil.h"

namespace {

using challenge_test::ChallengeTest;

// Checks the eternal trial's rules both directly and through its page. Three counters tie the
// steps together: the best floor, the floor being fought and the sweeps made today. Starting a
// battle sets the floor to the best plus one, the win screen compares the two and pays a
// milestone, and a sweep takes its loot from the best floor and its price from the best and the
// day's sweeps.
class EternalTrialTest : public ChallengeTest {
protected:
    // This page is a child of the city layer, not of the scene. A nullptr means that it did not
    // open.
    YonhengshilianLayer* openPage() {
        tapWidget(button(9));
        driver_->step();
        return dynamic_cast<YonhengshilianLayer*>(city()->getChildByTag(MainCityLayer::kEternalTrialTag));
    }
    int gems() const { return player_->getItemCount(itemtype::kGoods, goods::kGems); }
    int goods(int id) const { return player_->getItemCount(itemtype::kGoods, id); }
};

TEST_F(EternalTrialTest, MilestonesAndTheirRewards) {
    struct Case {
        int best;
        int next;
        int item;
        int count;
    };
    // The next milestone lies strictly above the best floor: 9 leads to 10, but 10 already leads
    // to 20. Steps are 10 floors up to 100 and 20 floors after it. Floor 100 has item 0 and count
    // 0, so it pays nothing; -1 and -2 are not goods ids but rewards with texts of their own, L379
    // and L380.
    const Case cases[] = {
        {0, 10, goods::kGold, 5000},
        {9, 10, goods::kGold, 5000},
        {10, 20, goods::kGold, 10000},
        {15, 20, goods::kGold, 10000},
        {29, 30, goods::kGems, 30},
        {35, 40, goods::kGems, 50},
        {45, 50, goods::kGems, 80},
        {55, 60, -1, 1},
        {65, 70, -1, 1},
        {79, 80, goods::kGems, 288},
        {85, 90, -1, 1},
        {99, 100, 0, 0},
        {100, 120, -2, 1},
        {119, 120, -2, 1},
        {120, 140, -2, 1},
        {139, 140, -2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best);
        const int next = yongheng::getNextRewardWave(c.best);
        EXPECT_EQ(next, c.next);
        EXPECT_EQ(yongheng::getWaveRewardItem(next), c.item);
        EXPECT_EQ(yongheng::getWaveRewardCount(next), c.count);
    }
    // The argument is the milestone floor itself, not the best floor that leads to it.
    EXPECT_EQ(yongheng::waveRewardText(20), "金币*10000");
    EXPECT_EQ(yongheng::waveRewardText(60), "L379*1");
    EXPECT_EQ(yongheng::waveRewardText(140), "L380*1");
}

TEST_F(EternalTrialTest, AFloorAboveTheBestPaysItsMilestoneOnceWhenItIsTheNextOne) {
    struct Case {
        int best;
        int floor;
        int gold;  // paid by the milestone
        int heroes;
    };
    // Two conditions must hold for a payment: the floor is above the best, and it equals the
    // milestone that follows the best. From 5 to 20 the second one fails, since 10 came next, yet
    // the best still rises to 20.
    const Case cases[] = {
        {15, 20, 10000, 0},  // the next milestone
        {15, 19, 0, 0},      // not a milestone
        {20, 20, 0, 0},      // not above the best
        {5, 20, 0, 0},       // above the best, but 10 was the next milestone
        {100, 120, 0, 1},    // a tavern hero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.best) + " -> " + std::to_string(c.floor));
        player_->setMacros(counter::kEternalBestFloor, c.best);
        player_->setMacros(counter::kEternalFloor, c.floor);
        const int gold = goods(goods::kGold);
        const size_t heroes = player_->getAllHeroVector(0).size();
        // Creating the layer is enough to pay and to raise the best floor, so gold and heroes are
        // read before this line. The layer is not put on a scene, which keeps onEnter out of the
        // sums.
        YonghengFightWinLayer* win = YonghengFightWinLayer::create();
        ASSERT_NE(win, nullptr);
        // The best floor does not fall: 15 and then 19 gives 19, while 20 and then 20 stays 20.
        EXPECT_EQ(player_->getMacrosCount(counter::kEternalBestFloor), std::max(c.best, c.floor));
        EXPECT_EQ(player_->getAllHeroVector(0).size(), heroes + c.heroes);
        // The victory screen's own gold comes later (onEnter); only the milestone's is here.
        EXPECT_EQ(goods(goods::kGold), gold + c.gold);
    }
}

TEST_F(EternalTrialTest, TheStartButtonRunsTheFloorAfterTheBest) {
    // Large enough to win floors 1 and 8, the two fought below; the test needs the victory to see
    // the best floor rise.
    marchingParty(5001, 3000);
    struct Case {
        int best;
        const char* bestText;
    };
    for (const Case& c : {Case{0, "L109 0"}, Case{7, "L109 7"}}) {
        SCOPED_TRACE(c.best);
        player_->setMacros(counter::kEternalBestFloor, c.best);
        YonhengshilianLayer* page = openPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(text(page->getLayout(), "Label_best"), c.bestText);
        tap(page->getLayout(), "Button_2");
        // The page closes on the tap, before the question is answered, so the confirm box is
        // looked up on the scene.
        EXPECT_EQ(city()->getChildByTag(MainCityLayer::kEternalTrialTag), nullptr);
        pressConfirm(true);
        // The floor is saved before the battle plays, because the win screen reads it from there:
        // a best of 7 starts floor 8.
        EXPECT_EQ(player_->getMacrosCount(counter::kEternalFloor), c.best + 1);
        FightLayer* fight = playBattle();
        ASSERT_NE(fight, nullptr);
        EXPECT_EQ(fight->getMode(), FightLayer::kEternalTrial);
        ASSERT_TRUE(won(fight));
        EXPECT_EQ(player_->getMacrosCount(counter::kEternalBestFloor), c.best + 1);
        // Back to the city, where the next case needs the page's button again.
        leaveResult(fight);
    }
}

TEST_F(EternalTrialTest, SweepPricesAskFromTheSecondSweepOn) {
    // Item 117 of the fixtures: 10 gems for a lot of 5, so 2 a unit.
    struct Case {
        int best;
        int sweeps;
        int price;
    };
    // The day's first sweep has a flat price of 10. After that the price for one sweep is two gems
    // for each full five floors, times 0.8, plus three gems a floor, cut to a whole number and
    // multiplied by the sweeps already made. For 12 floors that is int(3.2 + 36) = 39, then 78 for
    // the third sweep; for 4 floors the first part is 0 and 12 remains.
    const Case cases[] = {
        {12, 0, 10},
        {12, 1, 1 * int(2 * 2 * 0.8f + 36)},
        {12, 2, 2 * int(2 * 2 * 0.8f + 36)},
        {100, 3, 3 * int(20 * 2 * 0.8f + 300)},
        {4, 1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.best) + "/" + std::to_string(c.sweeps));
        EXPECT_EQ(yongheng::getSaodangGem(c.best, c.sweeps), c.price);
    }

    player_->setMacros(counter::kEternalBestFloor, 12);
    player_->setItemCount(itemtype::kGoods, goods::kGems, 1000);
    YonhengshilianLayer* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page->getLayout(), "Label_price"), "L377 钻石*10");
    // The first sweep of the day pays at once; the second and third ask first.
    tap(page->getLayout(), "Button_3");
    EXPECT_EQ(confirmBox(), nullptr);
    EXPECT_EQ(player_->getMacrosCount(counter::kEternalSweepsToday), 1);
    // Read after the first sweep, whose loot may itself contain gems.
    int before = gems();
    tap(page->getLayout(), "Button_3");
    ASSERT_NE(confirmBox(), nullptr);
    // Refusing must leave both the gems and the day's count alone, or the next price would rise
    // without a sweep.
    pressConfirm(false);
    EXPECT_EQ(gems(), before);
    EXPECT_EQ(player_->getMacrosCount(counter::kEternalSweepsToday), 1);
    tap(page->getLayout(), "Button_3");
    pressConfirm(true);
    EXPECT_EQ(player_->getMacrosCount(counter::kEternalSweepsToday), 2);
    // Two sweeps are made, so the label already names the third one's price, 2 * 39 = 78.
    EXPECT_EQ(text(page->getLayout(), "Label_price"), "L377 钻石*" + std::to_string(2 * 39));
}

TEST_F(EternalTrialTest, ASweepPaysItsPriceAndItsLootInOneTransaction) {
    player_->setMacros(counter::kEternalBestFloor, 12);
    player_->setItemCount(itemtype::kGoods, goods::kGems, 100);
    const int stones = goods(goods::kEnhanceMaterial);
    engine::Random::seed(3);
    // A trial roll tells what the sweep will give. It pays nothing, and setting the same seed
    // again right before the sweep makes the sweep draw the same numbers; anything random between
    // the two would break the comparison.
    const yongheng::SweepLoot expected = yongheng::rollSweep(12);
    engine::Random::seed(3);
    ASSERT_TRUE(yongheng::sweep(10));
    EXPECT_EQ(expected.goods.at(goods::kEnhanceMaterial), 2);  // floors 5 and 10
    EXPECT_EQ(goods(goods::kEnhanceMaterial), stones + 2);
    // Gems are not in every roll, and at() throws for a missing key, hence the count first. Any
    // gems won partly make up for the price: 100 - 10 + loot.
    const int lootGems = expected.goods.count(goods::kGems) ? expected.goods.at(goods::kGems) : 0;
    EXPECT_EQ(gems(), 100 - 10 + lootGems);
    ASSERT_EQ(expected.lines.size(), 12u);
    // There is one line for each floor from 1, so index 4 is floor 5. rfind with position 0 tests
    // for a prefix, because more loot may follow on the same line.
    EXPECT_EQ(expected.lines[4].rfind("L247 5: 强化石*1 ", 0), 0u) << expected.lines[4];
    EXPECT_EQ(player_->getMacrosCount(counter::kEternalSweepsToday), 1);
}

TEST_F(EternalTrialTest, EveryFloorOfASweepPaysSomethingOrSaysNothing) {
    // Fixed seeds make a failure repeatable, and twenty of them cover many different rolls of 30
    // floors.
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::seed(seed);
        const yongheng::SweepLoot loot = yongheng::rollSweep(30);
        for (const std::string& line : loot.lines) {
            const bool nothing = line.find("L383") != std::string::npos;
            // Exactly one of the two must be true: a line either carries the text L383 or lists at
            // least one item as name*count, never both and never neither.
            EXPECT_NE(nothing, line.find('*') != std::string::npos) << line;
        }
        for (const auto& [id, count] : loot.goods) {
            // Goods 1 to 14 and the enhancement material are the only loot allowed. The count must
            // be positive, so an item that was not won has to be absent instead of being listed
            // with 0.
            EXPECT_TRUE(id == 1 || id == 2 || (id >= 3 && id <= 14) || id == goods::kEnhanceMaterial) << id;
            EXPECT_GT(count, 0);
        }
    }
}

TEST_F(EternalTrialTest, WithBestZeroTheSweepSays381AndCostsNothing) {
    player_->setItemCount(itemtype::kGoods, goods::kGems, 100);
    YonhengshilianLayer* page = openPage();
    ASSERT_NE(page, nullptr);
    tap(page->getLayout(), "Button_3");
    // Compares the whole list, so a second toast would fail the test too. The refusal comes before
    // any charge, as the unchanged gems and sweep count show.
    EXPECT_EQ(toasts(), std::vector<std::string>{"L381"});
    EXPECT_EQ(gems(), 100);
    EXPECT_EQ(player_->getMacrosCount(counter::kEternalSweepsToday), 0);
}

TEST_F(EternalTrialTest, ABestFloorNoBattleCanHoldIsClampedWithALogLine) {
    struct Case {
        long long saved;
        int kept;
    };
    // Values are moved to the nearer end, unlike the dragon's health, which returns to full: below
    // 0 becomes 0 and above the limit becomes kMaxFloor. 250 lies within the range and is kept
    // without a log line.
    const Case cases[] = {{-5, 0},
                          {yongheng::kMaxFloor + 1, yongheng::kMaxFloor},
                          {99999999999LL, yongheng::kMaxFloor},
                          {-99999999999LL, 0},
                          {250, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // An SQL update changes only rows that exist, so the counter is written the normal way
        // first.
        player_->setMacros(counter::kEternalBestFloor, 1);
        DBUtil::getInstance()->updateData("update macros set count = ? where id = ?",
                                          {c.saved, counter::kEternalBestFloor});
        // Forces a fresh load of the changed row; the old player_ pointer is dead after this and
        // is replaced on the next line.
        PlayData::destroyInstance();
        player_ = PlayData::data();
        driver_->clearLog();
        EXPECT_EQ(yongheng::bestFloor(), c.kept);
        // The corrected value has to be stored as well, not just returned, so other readers of the
        // counter see a floor within the range.
        EXPECT_EQ(player_->getMacrosCount(counter::kEternalBestFloor), c.kept);
        EXPECT_EQ(logged("cannot be fought"), c.kept != c.saved);
    }
}

}  // namespace
