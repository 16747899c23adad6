// The trial ground's battles: which map's monsters each difficulty fights and the groups of one
// battle. Free of the save, so a battle can be planned without one.
#pragma once

#include <vector>

#include "battle/EnemyInfo.h"

namespace shilian {

constexpr int kDifficulties = 3;

// The difficulty itself, or 0 (with a warning line) for one that does not exist.
int clampDifficulty(int difficulty);
// The world map whose monsters a difficulty fights: 2, 6, 10.
int mapOfDifficulty(int difficulty);
// The enemy groups of one battle: a first group sized by the map's counts, then 1..4 small groups.
std::vector<EnemyInfo> rollEnemies(int difficulty);

}  // namespace shilian
