// One enemy group of a wave, as callers hand it to the battle.
#pragma once

#include <cstdint>

struct EnemyInfo {
    int32_t troop = 0;  // troop type id (monsters and the boss are troop types too)
    int32_t count = 0;  // units in the stack
    int32_t level = 1;  // copied onto the stack; no rule reads it
};
