// The rules of the construction list, apart from its screens.
#pragma once

#include <array>
#include <vector>

// What going from the building's current level L to L + 1 costs: up to three resource items
// (item id 0 = unused slot) with their effective amounts.
struct BuildingCost {
    std::array<int, 3> items{};
    std::array<int, 3> amounts{};
};

// The whole part of base x (percent / 100 + 1), with the player's gold-cost percent for gold
// (item 1) and the material-cost percent for every other item.
int effectiveBuildingCost(int item, int base);

// The effective price of level `level` of the building (its building-level record); every slot
// is empty when the record is missing.
BuildingCost buildingCostOfLevel(int id, int level);

// The maximum level of the building's record; 0 when there is no record.
int buildingMaxLevel(int id);

// The ids the construction list shows: every unlocked building below its maximum level,
// ascending, except during the tutorial, when an unbuilt workshop 11 (until guide step 27) or
// unbuilt houses 10 (until step 25) come first and the rest keep their stored order.
std::vector<int> constructionListIds();

// Pays the price of the building's next level and raises it, as one save transaction. False,
// with nothing paid or built, when the save refused it. Callers check the stocks first.
bool buildNextLevel(int id);
