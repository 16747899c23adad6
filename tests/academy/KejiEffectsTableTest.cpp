// Every technology of the fixture tables, one row each: the rule it changes is run before and
// after the technology is researched (its study ended through finishStudyKeji), and gives the
// changed result: the domestic hall's gold, a workshop's or a resource point's payout, the fog a
// party opens, the steps of a full party, the encounter chance of a step, a battle's heroes.
#include <gtest/gtest.h>

#include <string>

#include "AcademyTestSupport.h"
#include "city/Produce.h"
#include "map/CloudScene.h"
#include "resources/Kuangchang.h"
#include "resources/Workshops.h"
#include "save/DBUtil.h"

namespace academy_test {
namespace {

enum class Rule {
    HallGold,         // gold of one domestic-hall payout
    Workshops967,     // one payout of the workshops of goods 9, 6 and 7, summed
    Workshops534,     // the same for goods 5, 3 and 4
    ResourcePoint,    // one payout of an owned resource point of goods 12
    FogOpened,        // fog cells a party opens on entering a map
    FullSteps,        // steps of a party with full stamina
    EncounterChance,  // percent chance of an encounter on a counted step
    BattleHeroes,     // heroes a battle fields with a hero in each of positions 1..6
};

struct Row {
    int keji;
    Rule rule;
    int without;
    int with;
};

// The fixture tables: hall level 1 pays 10 gold, each workshop at level 1 without workers pays
// its bonus alone, resource point 1 pays 5 of goods 12, a new party has 400 stamina at 1 per step
// and sees one cell around it, the encounter factor 100 gives 2 %, position 1 is open.
const Row kRows[] = {
    {1, Rule::HallGold, 10, 20},       {2, Rule::Workshops967, 0, 30},    {3, Rule::FogOpened, 9, 25},
    {4, Rule::Workshops534, 0, 30},    {5, Rule::FullSteps, 400, 444},    {6, Rule::HallGold, 10, 30},
    {7, Rule::FullSteps, 400, 480},    {8, Rule::Workshops967, 0, 60},    {9, Rule::FogOpened, 9, 49},
    {10, Rule::Workshops534, 0, 60},   {11, Rule::HallGold, 10, 40},      {12, Rule::FullSteps, 400, 720},
    {13, Rule::ResourcePoint, 5, 15},  {14, Rule::FullSteps, 400, 500},   {15, Rule::HallGold, 10, 50},
    {16, Rule::FullSteps, 400, 1200},  {17, Rule::Workshops967, 0, 90},   {18, Rule::ResourcePoint, 5, 25},
    {19, Rule::FullSteps, 400, 1600},  {20, Rule::Workshops534, 0, 90},   {21, Rule::ResourcePoint, 5, 35},
    {22, Rule::HallGold, 10, 60},      {23, Rule::FullSteps, 400, 2000},  {24, Rule::Workshops967, 0, 120},
    {25, Rule::Workshops534, 0, 120},  {26, Rule::EncounterChance, 2, 3}, {27, Rule::BattleHeroes, 1, 2},
    {28, Rule::BattleHeroes, 1, 2},    {29, Rule::BattleHeroes, 1, 2},    {30, Rule::BattleHeroes, 1, 2},
    {31, Rule::BattleHeroes, 1, 2},    {32, Rule::EncounterChance, 2, 6}, {33, Rule::EncounterChance, 2, 3},
    {34, Rule::EncounterChance, 2, 4}, {35, Rule::EncounterChance, 2, 5}, {36, Rule::EncounterChance, 2, 6},
    {37, Rule::EncounterChance, 2, 3}, {38, Rule::EncounterChance, 2, 4}, {39, Rule::EncounterChance, 2, 5},
    {40, Rule::EncounterChance, 2, 6}, {41, Rule::EncounterChance, 2, 3}, {42, Rule::EncounterChance, 2, 4},
    {43, Rule::EncounterChance, 2, 5}, {44, Rule::EncounterChance, 2, 6}, {45, Rule::EncounterChance, 2, 3},
    {46, Rule::EncounterChance, 2, 4}, {47, Rule::EncounterChance, 2, 5}, {48, Rule::EncounterChance, 2, 6},
    {49, Rule::EncounterChance, 2, 3}, {50, Rule::EncounterChance, 2, 4},
};

class KejiEffectsTableTest : public AcademyTest, public ::testing::WithParamInterface<Row> {
protected:
    int run(Rule rule) {
        switch (rule) {
            case Rule::HallGold: return domesticHallGold();
            case Rule::Workshops967: return workshopPayouts({17, 14, 15});
            case Rule::Workshops534: return workshopPayouts({13, 11, 12});
            case Rule::ResourcePoint: return resourcePointPayout();
            case Rule::FogOpened:
                return onMap([](MapLayer* map) { return static_cast<int>(map->getCloud()->openCount()); });
            case Rule::FullSteps: return onMap([](MapLayer* map) { return map->getMaxSteps(); });
            case Rule::EncounterChance: return onMap([](MapLayer* map) { return map->getEncounterChance(); });
            case Rule::BattleHeroes: return battleHeroes();
        }
        return -1;
    }

    // Workshops 11..17 make goods 3..9; built at level 1 without workers, each pays its bonus.
    int workshopPayouts(std::initializer_list<int> workshops) {
        int sum = 0;
        for (int workshop : workshops) {
            player_->setItemCount(itemtype::kBuildingLevel, workshop, 1);
            WorkshopProduce payout;
            EXPECT_TRUE(workshopProduce(workshop, payout)) << workshop;
            EXPECT_EQ(payout.goods, workshop - 8);
            sum += payout.total;
        }
        return sum;
    }

    int resourcePointPayout() {
        if (DBUtil::getInstance()->searchData("select * from ziyuandian where isowning = 1").empty()) {
            DBUtil::getInstance()->insertData("insert into ziyuandian(seq, id, isowning, owntime) values(1, 1, 1, ?)",
                                              {now()});
            player_->refreshKuangchang();
        }
        const int before = goods(12);
        player_->gatherKuangchang(true);
        return goods(12) - before;
    }

    template <typename Read>
    int onMap(Read read) {
        writeMap(1, 16, 24, {{worldmap::objectkind::kPortal, 896, 1408, ""}});
        DBUtil::getInstance()->deleteData("delete from mapfog");
        player_->setMacros(counter::kStamina, player_->getMacrosCount(counter::kMaxStamina));
        MapLayer* map = openMap(1);
        EXPECT_NE(map, nullptr);
        const int value = map != nullptr ? read(map) : -1;
        leaveMap();
        return value;
    }

    // A hero in every position; the battle fields those whose position is open.
    int battleHeroes() {
        if (player_->getAllHeroVector(-1).empty()) {
            for (int p = 1; p <= FightLayer::kHeroSlots; ++p) {
                JiuguanHeroData candidate;
                candidate.id = 1;
                candidate.level = 1;
                const int seq = player_->ownInitHero(&candidate);
                DBUtil::getInstance()->updateData("update hero set staypos = ? where seq = ?", {100 + p, seq});
            }
            player_->setItemCount(itemtype::kSoldiersMarching, 5001, 10);
        }
        FightLayer* fight = FightLayer::create();
        fight->setFightLevel(1, false);
        fight->setEnemyInfo({EnemyInfo{5001, 1, 1}}, 0);
        FightLayer::pushFightScene(fight);
        fight->startFight();
        int fielded = 0;
        for (int index = 0; index < FightLayer::kHeroSlots; ++index) {
            fielded += fight->core().getFightHero(false, index).hero.seq > 0 ? 1 : 0;
        }
        engine::Director::getInstance()->popScene();
        driver_->step();
        return fielded;
    }
};

TEST_P(KejiEffectsTableTest, TheRuleItChangesGivesTheChangedResult) {
    const Row& row = GetParam();
    EXPECT_EQ(run(row.rule), row.without) << "before technology " << row.keji;
    player_->finishStudyKeji(row.keji);
    ASSERT_EQ(state(row.keji), keji::kResearched);
    EXPECT_EQ(run(row.rule), row.with) << "after technology " << row.keji;
}

INSTANTIATE_TEST_SUITE_P(EveryTechnology, KejiEffectsTableTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return "keji" + std::to_string(info.param.keji);
                         });

}  // namespace
}  // namespace academy_test
