// The construction list's ids and the effective costs.
#include <algorithm>
#include <array>
#include <vector>

#include "CityScreenTest.h"
#include "city/BuildingRules.h"
#include "save/SaveIds.h"

namespace city_test {
namespace {

using BuildingRulesTest = CityScreenTest;

TEST_F(BuildingRulesTest, EffectiveCostTakesTheWholePartOfThePercentage) {
    struct Case {
        float goldPercent;
        float materialPercent;
        int item;
        int base;
        int expected;
    };
    const Case cases[] = {
        {-20, 0, 1, 1001, 800},                          // 800.8
        {0, 0, 1, 1001, 1001},  {-30, 0, 1, 1000, 700},  // a float factor would give 699
        {50, 0, 1, 999, 1498},                           // 1498.5
        {-20, 10, 4, 55, 60},                            // other items use the material percent: 60.5
        {-20, 0, 4, 55, 55},
    };
    for (const Case& c : cases) {
        player_->goldCostPercent = c.goldPercent;
        player_->materialCostPercent = c.materialPercent;
        EXPECT_EQ(effectiveBuildingCost(c.item, c.base), c.expected)
            << c.goldPercent << "/" << c.materialPercent << " item " << c.item << " base " << c.base;
    }
}

TEST_F(BuildingRulesTest, CostOfALevelSkipsUnusedSlotsAndMissingRecords) {
    player_->goldCostPercent = -50;
    const BuildingCost hall2 = buildingCostOfLevel(1, 2);  // 400 gold, 40 of item 4
    EXPECT_EQ(hall2.items, (std::array<int, 3>{1, 4, 0}));
    EXPECT_EQ(hall2.amounts, (std::array<int, 3>{200, 40, 0}));
    const BuildingCost beyond = buildingCostOfLevel(1, 6);
    EXPECT_EQ(beyond.items, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(BuildingRulesTest, ListHoldsUnlockedBuildingsBelowTheirMaximumInAscendingOrder) {
    // A new game: the hall (level 1 of 5) and the altar it unlocks.
    EXPECT_EQ(constructionListIds(), (std::vector<int>{1, 3}));

    for (int step : {25, 27}) {
        player_->finishLead(step);
    }
    for (int id : {9, 5, 2, 10}) {
        player_->unlockBuilding(id);
    }
    player_->buildBuilding(2);  // maximum level 1: leaves the list
    EXPECT_EQ(constructionListIds(), (std::vector<int>{1, 3, 5, 9, 10}));

    for (int level = 2; level <= 5; ++level) {
        player_->buildBuilding(1);
    }
    EXPECT_EQ(constructionListIds(), (std::vector<int>{3, 5, 9, 10}));
}

TEST_F(BuildingRulesTest, TutorialPinsTheUnbuiltHousesOrWorkshopFirst) {
    for (int id : {9, 5, 10}) {
        player_->unlockBuilding(id);
    }
    // Step 25 not passed: the houses come first, the rest in their stored order.
    EXPECT_EQ(constructionListIds(), (std::vector<int>{10, 1, 3, 9, 5}));

    player_->buildBuilding(10);  // unlocks the workshops 11..17
    player_->finishLead(25);
    // Step 27 not passed: workshop 11 first even though the list is otherwise by id.
    std::vector<int> ids = constructionListIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), 11);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 11), 1);

    player_->finishLead(27);
    ids = constructionListIds();
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 5, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
}

}  // namespace
}  // namespace city_test
