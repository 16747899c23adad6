// What a hero adds to its side in battle and what one troop unit is worth.
#pragma once

#include <array>

#include "save/HeroAttributes.h"

struct HeroData;
struct tagTBingzhongCfg;
struct tagTTaozhuangCfg;

constexpr int kSetBonusPairs = 5;

using AttrByType = std::array<int, attrtype::kCount>;

// The set of the slot-1 piece when all six worn pieces belong to it, else nullptr.
const tagTTaozhuangCfg* wornFullSet(const HeroData& hero);

// What the worn pieces add at their enhance levels, by hero attribute index.
HeroAttrValues wornPieceBonuses(const HeroData& hero);

// The hero's attributes by attribute type: stored values scaled by the star multiplier, plus
// every worn piece at its enhance level, plus the set bonus when all six pieces are of the set
// of the slot-1 piece.
AttrByType heroAttrTotals(const HeroData& hero);

// Power of one unit: speed x attack / 100.
float getFightPower(const tagTBingzhongCfg* troop);
