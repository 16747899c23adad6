// Prices of recruiting soldiers in the barracks.
#pragma once

#include "data/TableRecords.h"

namespace recruit {

constexpr int kMaxCount = 999999;

// The cost in `item` of n units whose table price is `perUnit`: a special troop pays the table
// price, others the price changed by the recruitment percent (gold for item 1, the material
// percent for the rest), truncated and at least 1.
int realCost(const tagTBingzhongCfg& troop, int item, int perUnit, int n);

// The largest count whose every cost the stocks cover, within 1 .. kMaxCount (1 when nothing
// is affordable: the recruit check then reports the shortage).
int maximumCount(const tagTBingzhongCfg& troop);

// Whether the barracks offer recruiting: an unlocked, non-special troop.
bool canRecruit(const tagTBingzhongCfg& troop);

}  // namespace recruit
