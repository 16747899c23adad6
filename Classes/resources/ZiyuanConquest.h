// Conquering an offered resource point: the defenders drawn from the monsters of the point's map,
// and what a won battle records.
#pragma once

#include <vector>

#include "battle/EnemyInfo.h"

// The one wave of defenders of a battle on `map`, drawn from the map's monster pool: one group of
// minimum + random(0 .. maximum - minimum) units, then 1 .. 6 small groups. Empty (logged) when
// the map or its pool is missing.
std::vector<EnemyInfo> conquestGroups(int map);

// Records the won conquest of offered point `seq` as one save transaction: the point owned from
// now, the conquests of its kind counted; then the achievements are checked. False (nothing
// written) while the time is unknown or when the row or its record is missing.
bool winConquest(int seq);
