// Each achievement type is reported by the rule that changes its progress: the real rule runs
// (a recruit, a revive, a study, a battle, a trial win, a gamble, a market purchase, a fully
// explored map ...) and the goal is claimed.
// The fixture tables hold one goal per type, its id being the type.
#include <functional>

#include "RewardsTest.h"
#include "battle/BattleTestSupport.h"
#include "challenge/ShilianRules.h"
#include "heroes/ReviveRules.h"
#include "heroes/TavernRules.h"
#include "map/MapSceneTest.h"
#include "resources/ZiyuanConquest.h"
#include "rewards/SignInRules.h"
#include "save/PlayDataRow.h"
#include "trade/MarketRules.h"
#include "trade/RandomEventRules.h"

namespace rewards_test {
namespace {

// Drives the city's rules against one player and looks at the claims they leave behind. Each case
// first stops one step short of its goal and then takes the last step, so a rule that reports
// nothing fails, and so does one that reports too much.
class CityReportersTest : public RewardsTest {
protected:
    // Keeps SetUp from putting tests/rewards/ on the search path. The test needs the tables whose
    // goal ids equal their types, because it passes achievekind constants as goal ids.
    bool useRewardTables() const override { return false; }

    bool claimed(int id) const { return player_->getItemCountOnly(itemtype::kAchievement, id) >= 1; }

    // A tavern candidate of the grade for 100 gold, bought.
    int recruit(int grade) {
        JiuguanHeroData candidate;
        player_->createJiuguanHero(1, grade, &candidate);
        // The generated price is overwritten, so the purchase costs a known 100 gold and no gems
        // whatever the grade.
        candidate.gold = 100;
        candidate.gem = 0;
        // The stock is set and not added to, so repeated recruits do not run out of gold.
        player_->setItemCount(itemtype::kGoods, goods::kGold, 100000);
        return buyJiuguanHero(player_->addJiuguanHero(candidate)).heroSeq;
    }
    // The gold gamble (event 1) taken until it is won once more.
    void winAGamble() {
        // A lost round leaves the counter as it was and the loop draws again, so one call adds a
        // single win however many rounds it takes.
        const int won = player_->getMacrosCount(counter::kGamblesWon);
        while (player_->getMacrosCount(counter::kGamblesWon) == won) {
            player_->setItemCount(itemtype::kGoods, goods::kGold, 100000);
            // A refused gamble fails the assertion, which returns from this helper and so ends the
            // loop.
            ASSERT_TRUE(acceptRandomEvent(drawRandomEvent(1)).accepted);
        }
    }
    // Goods 3 on offer, bought.
    void buyALot() {
        player_->setItemCount(itemtype::kGoods, goods::kGold, 100000);
        // The offer is put back on each call, so the second purchase of the case finds a lot to
        // buy.
        player_->setItemCount(itemtype::kMarketOffer, 3, 1);
        ASSERT_EQ(buyMarketLot(3), LotPurchase::kBought);
    }
    int livingHeroes() const {
        return static_cast<int>(DBUtil::getInstance()->searchData("select seq from hero where isdie = 0").size());
    }
};

TEST_F(CityReportersTest, RulesOfTheCityReportTheirGoals) {
    struct Case {
        const char* what;
        int goal;
        std::function<void()> almost;  // the rule runs once without reaching the goal
        std::function<void()> reach;   // and once reaching it
    };
    // The cases share one player and run in this order, so what one leaves behind counts for the
    // next. The living-heroes case fills up to four from whatever the recruits before it left, and
    // so needs fewer than five living heroes when it starts.
    const Case cases[] = {
        {"easy trial wins (type 1: 3 of kind 0)", achievekind::kTrialWins,
         [this] {
             // Starting from 1, the win of kind 0 makes 2. If the win of kind 1 counted as well,
             // the goal of 3 would be met too early and the check after this step would fail.
             player_->setMacros(counter::kTrialWins, 1);
             ASSERT_FALSE(shilian::payWin(0, shilian::WinReward{100, 0, 0}).empty());
             ASSERT_FALSE(shilian::payWin(1, shilian::WinReward{100, 0, 0}).empty());  // another kind
         },
         [this] {
             ASSERT_FALSE(shilian::payWin(0, shilian::WinReward{100, 0, 0}).empty());
         }},
        {"gambles won (type 3: 2)", achievekind::kGamblesWon, [this] { winAGamble(); }, [this] { winAGamble(); }},
        {"market purchases (type 12: 10)", achievekind::kMarketPurchases,
         [this] {
             // 8 and one purchase make 9, and the purchase of the next step makes 10.
             player_->setMacros(counter::kMarketPurchases, 8);
             buyALot();
         },
         [this] { buyALot(); }},
        {"altar gold refreshes (type 7: 10)", achievekind::kAltarRefreshes,
         [this] {
             // This stock pays for both refreshes, as the second step does not fill it up again.
             player_->setItemCount(itemtype::kGoods, goods::kGold, 100000);
             player_->setMacros(counter::kAltarGoldRefreshesAll, 8);
             ASSERT_TRUE(rebuildTavern(TavernPayment::kGold));
         },
         [this] { ASSERT_TRUE(rebuildTavern(TavernPayment::kGold)); }},
        {"a recruit of grade 3 (type 6, parameter 3)", achievekind::kHeroBought, [this] { ASSERT_GT(recruit(2), 0); },
         [this] { ASSERT_GT(recruit(3), 0); }},
        {"living heroes (type 5: 5)", achievekind::kLivingHeroes,
         [this] {
             while (livingHeroes() < 4) ASSERT_GT(recruit(1), 0);
         },
         [this] { ASSERT_GT(recruit(1), 0); }},
        {"a revive of star 3 (type 8, parameter 3)", achievekind::kHeroRevived,
         [this] {
             const int seq = recruit(1);
             // The star is written straight into the table, one short of the goal's parameter. The
             // hero must then die before it can be revived.
             DBUtil::getInstance()->updateData("update hero set star = 2 where seq = ?", {seq});
             player_->heroDie(seq);
             ASSERT_TRUE(reviveHero(seq));
         },
         [this] {
             const int seq = recruit(1);
             DBUtil::getInstance()->updateData("update hero set star = 3 where seq = ?", {seq});
             player_->heroDie(seq);
             ASSERT_TRUE(reviveHero(seq));
         }},
        {"technology 5 studied (type 4, parameter 1)", achievekind::kTechnologyStudied,
         [this] { player_->finishStudyKeji(4); }, [this] { player_->finishStudyKeji(5); }},
        {"resource points conquered (type 10: 2 of any kind)", achievekind::kResourcePointsWon,
         [this] {
             player_->refreshZiyuandian(false);
             // This step takes the front of the list and the next one the back, so one refresh
             // serves two conquests.
             ASSERT_TRUE(winConquest(rowInt(player_->getZiyuandianVector(-1).front(), "seq")));
         },
         [this] { ASSERT_TRUE(winConquest(rowInt(player_->getZiyuandianVector(-1).back(), "seq"))); }},
        {"gems gained (type 14: more than 1000)", achievekind::kGemsAndVip,
         [this] {
             player_->setMacros(counter::kGemsGained, 950);
             // With day 2 signed and the due time a minute past, the streak goes on to day 3. A
             // due time a whole day past would start it over at day 1 and pay gold instead of
             // gems.
             player_->setMacros(counter::kSignInDay, 2);
             player_->setMacros(counter::kNextSignIn, now() - 60);
             ASSERT_TRUE(signin::signInWeek().paid);  // 30 gems: 980
         },
         [this] {
             // One day on, the clock is past the midnight set by the last sign-in but less than a
             // day late, so day 4 follows.
             wait(kDay);
             ASSERT_TRUE(signin::signInWeek().paid);  // 80 gems: 1060
         }},
    };
    showCity();  // gems count as gained while a scene runs
    driver_->advance(0.1);
    for (const Case& c : cases) {
        c.almost();
        // This also shows that none of the earlier cases claimed the goal by the way.
        EXPECT_FALSE(claimed(c.goal)) << c.what;
        // Forgets the lines of the preparing step, so the count below covers the reaching step
        // alone.
        lines_.clear();
        c.reach();
        EXPECT_TRUE(claimed(c.goal)) << c.what;
        EXPECT_EQ(linesStartingWith("[notice] L289 成就" + std::to_string(c.goal)).size(), 1u) << c.what;
    }
}

// The area's tables: goal 14 is the first purchase (target 3), goal 15 more than 1000 gems.
using PurchaseReporterTest = RewardsTest;

TEST_F(PurchaseReporterTest, TheFirstCardBoughtClaimsTheFirstPurchaseGoal) {
    showCity();
    driver_->advance(0.1);
    // The player must start without a VIP level, or the check after the purchase would prove
    // nothing.
    ASSERT_EQ(player_->getMacrosCount(counter::kVipLevel), 0);
    player_->iapBuy(2, false);  // the level-2 card, 300 gems
    EXPECT_GE(player_->getMacrosCount(counter::kVipLevel), 1);
    EXPECT_GE(player_->getItemCountOnly(itemtype::kAchievement, 14), 1);
    // The card's 300 gems stay well under the 1000 of goal 15, so the purchase claims one goal and
    // leaves the other open.
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kAchievement, 15), 0);
}

using BattleReportersTest = battle_test::BattleTest;

TEST_F(BattleReportersTest, ABattleReportsTheStacksDestroyedAndThePotionsUsed) {
    // The enemy has two stacks of one, so winning takes the destroyed count from 18 to the 20 of
    // goal 9.
    BattleSetup setup = battle_test::setupOf({{5013, 1000}}, {{{1, 1}, {2, 1}}});
    setup.potions = 3;
    // One potion is used out of the three carried, which takes the counter from 4 to 5. Counting
    // the potions carried would give 7.
    setup.touches = {{5, SetupTouch::kPotion}};
    start(setup, [] {
        PlayData::data()->setMacros(counter::kEnemyStacksDestroyed, 18);  // goal 9: 20
        PlayData::data()->setMacros(counter::kPotionsUsed, 4);            // goal 11: 5
    });
    runToEnd();
    EXPECT_EQ(player()->getMacrosCount(counter::kEnemyStacksDestroyed), 20);
    EXPECT_EQ(player()->getMacrosCount(counter::kPotionsUsed), 5);
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kAchievement, achievekind::kEnemyStacksDestroyed), 11);
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kAchievement, achievekind::kPotionsUsed), 11);
}

using MapReportersTest = map_test::MapSceneTest;

TEST_F(MapReportersTest, TheLastObjectOfAMapReportsAFullyExploredMap) {
    // Portal and chest share this row, so a level walk east leads from one to the other.
    constexpr int kRowY = 1408;
    constexpr int kEastX = 1664;
    player_->setMacros(counter::kEncounterFactor, 1);
    engine::Settings::instance().setInt("showjuqing1", 1);
    writeMap(1, 24, 30,
             {{worldmap::objectkind::kPortal, 1408, kRowY, ""}, {worldmap::objectkind::kResChest, kEastX, kRowY, ""}});
    MapLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    // The portal does not count towards exploring, so the chest is the one object left to find and
    // taking it completes the map.
    ASSERT_EQ(map->getExploreTotal(), 1);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kAchievement, achievekind::kMapsExplored), 0);
    // The tap lands 60 beyond the chest's x, at the height of the walking sprite, so the path
    // stays level and leads across the chest.
    tapMap(map, engine::Vec2(kEastX + 60, map->getSelfSprite()->getPositionY()));
    walkUntilStill(map);
    driver_->advance(0.1);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kMapExplored, 1), 1);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kAchievement, achievekind::kMapsExplored), 11);
}

}  // namespace
}  // namespace rewards_test
