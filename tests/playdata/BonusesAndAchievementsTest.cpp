// Assistant bonuses, achievements with their points rewards, and the cumulative top-up reset.
#include "PlayDataTestSupport.h"
#include "save/SaveIds.h"

namespace playdata_test {
namespace {

// A hero row as these tests need it. The position decides which skills count: 1 to 5 are assistant
// posts here, while 101 and -888 take the hero out of the reckoning.
struct Hero {
    int seq;
    int staypos;
    int grade;
    int star;
    std::vector<int> skills;
    int isdie = 0;
};

void insertHero(const Hero& hero) {
    // The order follows the column list, where star comes before level, unlike the order of the
    // struct's fields. These six values and the five skills fill the eleven placeholders.
    std::vector<DbValue> values = {hero.seq, 21, hero.star, hero.grade, hero.staypos, hero.isdie};
    for (int slot = 0; slot < 5; ++slot) {
        // Unused slots are stored as 0, and skills beyond the fifth are dropped.
        values.emplace_back(slot < static_cast<int>(hero.skills.size()) ? hero.skills[slot] : 0);
    }
    DBUtil::getInstance()->insertData(
        "insert into hero (seq,id,star,level,staypos,isdie,exp,mingzhong,shanbi,hp,resis,damage,heal,speed,tongshuai,"
        "luck,baoji,equip1,equip2,equip3,equip4,equip5,equip6,skill1,skill2,skill3,skill4,skill5)"
        " values(?, ?, ?, ?, ?, ?, 0,0,0,0,0,0,0,0,0,0,0, 0,0,0,0,0,0, ?, ?, ?, ?, ?)",
        values);
}

// Fixture skills: 21 hall gold +10, 22 building gold cost -10 %, 24..30 workshop goods 9, 6, 5,
// 7, 3, 4, 8 +10, 34..38 resource goods 14, 13, 10, 12, 11 +10, 83 market gem price -10 %.
TEST_F(PlayDataTest, AssistantSkillsScaleWithGradeAndStar) {
    PlayData* player = launch();
    player->setMacros(counter::kAssistantBase1, 100);
    insertHero({1, 1, 2, 3, {21}});      // 10 x 3 x 2.2 = 66
    insertHero({2, 1, 3, 2, {22, 24}});  // -10 x 5 x 1.3 = -65 %; skill 24 works at position 2 only
    insertHero({3, 4, 1, 1, {83}});      // -10 x 1 x 1 at half value
    insertHero({4, 1, 5, 6, {21}, 1});   // dead
    insertHero({5, 101, 5, 6, {21}});    // fighting
    insertHero({6, -888, 5, 6, {21}});   // training

    player->initZhushouData(0);

    EXPECT_EQ(player->neizhengBonus, 166);
    EXPECT_FLOAT_EQ(player->goldCostPercent, -65);
    EXPECT_FLOAT_EQ(player->materialCostPercent, 0);
    EXPECT_FLOAT_EQ(player->marketGemPercent, -5);
    EXPECT_FLOAT_EQ(player->marketGoldPercent, 0);
    EXPECT_EQ(player->gongfangBonus[9 - 3], 0);

    // Computed at start-up from the stored heroes.
    player = relaunch();
    EXPECT_EQ(player->neizhengBonus, 166);
    EXPECT_FLOAT_EQ(player->marketGemPercent, -5);
}

TEST_F(PlayDataTest, WorkshopAndResourcePointBonusesStartFromTheTechnologyCounters) {
    PlayData* player = launch();
    player->setMacros(counter::kAssistantBase1 + 1, 3);
    player->setMacros(counter::kAssistantBase1 + 2, 5);
    player->setMacros(counter::kAssistantBase1 + 3, 7);
    insertHero({1, 2, 1, 1, {24, 25, 26, 27, 28}});  // goods 9, 6, 5, 7, 3
    insertHero({2, 2, 1, 1, {29, 30}});              // goods 4, 8
    insertHero({3, 5, 1, 2, {34, 36}});              // goods 14 and 10, 13 each

    player->initZhushouData(0);

    //                                3   4   5   6   7   8   9
    const int expectedWorkshops[7] = {15, 15, 15, 13, 13, 10, 13};
    for (int goods = 3; goods <= 9; ++goods) {
        EXPECT_EQ(player->gongfangBonus[goods - 3], expectedWorkshops[goods - 3]) << "goods " << goods;
    }
    //                                    10  11 12 13 14
    const int expectedResourcePoints[5] = {20, 7, 7, 7, 20};
    for (int goods = 10; goods <= 14; ++goods) {
        EXPECT_EQ(player->kuangBonus[goods - 10], expectedResourcePoints[goods - 10]) << "goods " << goods;
    }
}

TEST_F(PlayDataTest, RecomputingOnePositionLeavesTheOthers) {
    PlayData* player = launch();
    insertHero({1, 1, 1, 1, {21}});
    insertHero({2, 5, 1, 1, {34}});
    player->initZhushouData(0);
    ASSERT_EQ(player->neizhengBonus, 10);
    ASSERT_EQ(player->kuangBonus[14 - 10], 10);

    player->setMacros(counter::kAssistantBase1, 50);
    player->setMacros(counter::kAssistantBase1 + 3, 4);
    DBUtil::getInstance()->updateData("update hero set staypos = 0 where seq = 2");
    player->initZhushouData(1);
    EXPECT_EQ(player->neizhengBonus, 60);
    EXPECT_EQ(player->kuangBonus[14 - 10], 10);  // position 5 not recomputed yet

    player->initZhushouData(5);
    EXPECT_EQ(player->kuangBonus[14 - 10], 4);
    EXPECT_EQ(player->neizhengBonus, 60);
}

// Fixture achievements 1..14, 11 points each; type = id.
TEST_F(PlayDataTest, AchievementsAreClaimedWhenTheirGoalIsMet) {
    struct Case {
        int id;
        void (*almost)(PlayData*);
        void (*reach)(PlayData*);
        int value = 0;         // reported with the check
        int reachedValue = 0;  // reported once reached
    };
    const Case cases[] = {
        {1, [](PlayData* p) { p->setMacros(counter::kTrialWins, 2); },
         [](PlayData* p) { p->setMacros(counter::kTrialWins, 3); }},
        {2, [](PlayData*) {}, [](PlayData* p) { p->setItemCount(itemtype::kMapExplored, 4, 1); }},
        {3, [](PlayData* p) { p->setMacros(counter::kGamblesWon, 1); },
         [](PlayData* p) { p->setMacros(counter::kGamblesWon, 2); }},
        {4, [](PlayData* p) { p->setItemCount(itemtype::kTechState, 5, 2); },
         [](PlayData* p) { p->setItemCount(itemtype::kTechState, 5, 3); }},
        {5,
         [](PlayData*) {
             for (int seq = 1; seq <= 4; ++seq) insertHero({seq, 0, 1, 1, {}});
         },
         [](PlayData*) {
             insertHero({5, 0, 1, 1, {}});
         }},
        {6, [](PlayData*) {}, [](PlayData*) {}, 2, 3},
        {7, [](PlayData* p) { p->setMacros(counter::kAltarGoldRefreshesAll, 9); },
         [](PlayData* p) { p->setMacros(counter::kAltarGoldRefreshesAll, 10); }},
        {8, [](PlayData*) {}, [](PlayData*) {}, 4, 3},
        {9, [](PlayData* p) { p->setMacros(counter::kEnemyStacksDestroyed, 19); },
         [](PlayData* p) { p->setMacros(counter::kEnemyStacksDestroyed, 20); }},
        {10, [](PlayData* p) { p->setMacros(counter::kResourcePointsWon + 1, 1); },
         [](PlayData* p) { p->setMacros(counter::kResourcePointsWon + 4, 1); }},
        {11, [](PlayData* p) { p->setMacros(counter::kPotionsUsed, 4); },
         [](PlayData* p) { p->setMacros(counter::kPotionsUsed, 5); }},
        {12, [](PlayData* p) { p->setMacros(counter::kMarketPurchases, 9); },
         [](PlayData* p) { p->setMacros(counter::kMarketPurchases, 10); }},
        {13, [](PlayData*) {}, [](PlayData* p) { p->setMacros(counter::kShares, 1); }},
        {14, [](PlayData* p) { p->setMacros(counter::kGemsGained, 1000); },
         [](PlayData* p) { p->setMacros(counter::kGemsGained, 1001); }},
    };
    for (const Case& c : cases) {
        PlayData* player = launchOnNewSave();
        c.almost(player);
        player->checkAchieve(c.id, c.value);
        EXPECT_EQ(player->getItemCountOnly(itemtype::kAchievement, c.id), 0)
            << "achievement " << c.id << " claimed too early";

        c.reach(player);
        lines_.clear();
        player->checkAchieve(c.id, c.reachedValue);
        EXPECT_EQ(player->getItemCountOnly(itemtype::kAchievement, c.id), 11) << "achievement " << c.id;
        EXPECT_EQ(linesStartingWith("[notice] L289 成就" + std::to_string(c.id)).size(), 1u) << "achievement " << c.id;

        // Claimed once only; other types are not touched.
        lines_.clear();
        player->checkAchieve(c.id, c.reachedValue);
        EXPECT_TRUE(linesStartingWith("[notice] L289").empty()) << "achievement " << c.id;
        EXPECT_EQ(player->getSumCount(itemtype::kAchievement), 11) << "achievement " << c.id;
    }
}

TEST_F(PlayDataTest, PointsRewardsArePaidOneStepPerClaim) {
    PlayData* player = launch();
    const int gemsBefore = player->getItemCountOnly(itemtype::kGoods, goods::kGems);

    // 11 points reach both the 5 and the 10 threshold; one claim pays one step.
    lines_.clear();
    player->getAchieve(1);
    EXPECT_EQ(player->getMacrosCount(counter::kAchievePointsStep), 1);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kGems), gemsBefore + 30);
    EXPECT_EQ(linesStartingWith("[tip] L160 11 30").size(), 1u);

    player->getAchieve(2);  // 22 points: the 10 step
    EXPECT_EQ(player->getMacrosCount(counter::kAchievePointsStep), 2);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kGems), gemsBefore + 30 + 40);

    player->getAchieve(3);  // 33: the 20 step
    player->getAchieve(4);  // 44: the 40 step
    player->getAchieve(5);  // 55: below 60, nothing
    EXPECT_EQ(player->getMacrosCount(counter::kAchievePointsStep), 4);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kGems), gemsBefore + 30 + 40 + 50 + 60);

    // After the tenth step nothing more is paid.
    player->setMacros(counter::kAchievePointsStep, 10);
    const int gems = player->getItemCountOnly(itemtype::kGoods, goods::kGems);
    player->getAchieve(6);
    EXPECT_EQ(player->getMacrosCount(counter::kAchievePointsStep), 10);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kGems), gems);
}

TEST_F(PlayDataTest, CumulativeTopUpStartsAgainAfterItsEvent) {
    struct Case {
        int endOffset;  // counter 407 relative to now
        bool clockMoved;
        bool reset;
    };
    const Case cases[] = {{-1, false, true}, {100, false, false}, {-1, true, false}};
    for (const Case& c : cases) {
        PlayData* player = launchOnNewSave();
        const int now = static_cast<int>(clock_.deviceSeconds());
        for (int counter : {403, 404, 405, 406, 414}) {
            player->setMacros(counter, 7);
        }
        player->setMacros(counter::kTopUpEventEnd, now + c.endOffset);
        engine::Settings::instance().remove(NetTime::kOpenMachineTimeKey);
        trustClock();
        if (c.clockMoved) {
            // Moved since the last synchronisation: no game time until the server answers.
            clock_.setDeviceSeconds(now + 600);
        }

        player = relaunch();

        for (int counter : {403, 404, 405, 406, 414}) {
            EXPECT_EQ(player->getMacrosCount(counter), c.reset ? 0 : 7)
                << "counter " << counter << ", event end " << c.endOffset << (c.clockMoved ? ", time unknown" : "");
        }
    }
}

}  // namespace
}  // namespace playdata_test
