// The city's buildings by id. Their state lives in the item stocks `itemtype::kBuildingUnlocked`
// (> 0: listed in the construction list), `kBuildingLevel` (0: not built) and `kWorkers`.
#pragma once

namespace building {

constexpr int kHall = 1;  // domestic hall: pays gold, holds the construction list
constexpr int kAchievements = 2;
constexpr int kAltar = 3;
constexpr int kBarracks = 4;
constexpr int kMarket = 5;
constexpr int kWorkshopHall = 6;
constexpr int kAcademy = 7;
constexpr int kResourceOffice = 8;
constexpr int kTrialGround = 9;
constexpr int kHouses = 10;  // every level adds idle workers
constexpr int kFirstWorkshop = 11;
constexpr int kLastWorkshop = 17;
constexpr int kEternalTower = 30;
constexpr int kWishingWell = 31;
constexpr int kDragonLair = 32;
constexpr int kTrainingGround = 33;

constexpr int kWorkersPerHouseLevel = 4;
constexpr int kWorkersPerWorkshopLevel = 5;

}  // namespace building
