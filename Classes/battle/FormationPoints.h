// Where stacks stand: the ten home points of each side and which of them a side of n stacks uses.
#pragma once

#include "engine/base/Geometry.h"

namespace formation {

constexpr int kMaxStacks = 10;

// The table point for the index-th stack (sorted order) of a side of `stacks` stacks; an enemy
// side of one boss stands on point 1. Points are before the background shift.
engine::Vec2 homePoint(bool enemy, int stacks, int index, bool loneBoss);

}  // namespace formation
