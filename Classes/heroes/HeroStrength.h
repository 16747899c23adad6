// What a hero adds to its side in battle and what one troop unit is worth.
#pragma once

#include <array>

#include "data/TroopPower.h"
#include "save/HeroAttributes.h"

struct HeroData;
struct tagTTaozhuangCfg;

constexpr int kSetBonusPairs = 5;

// The set of the slot-1 piece when all six worn pieces belong to it, else nullptr.
const tagTTaozhuangCfg* wornFullSet(const HeroData& hero);

// What the worn pieces add at their enhance levels, by hero attribute index.
HeroAttrValues wornPieceBonuses(const HeroData& hero);

// The hero's attributes by attribute type: storedAttrTotals, plus every worn piece at its enhance level, plus the set bonus when all six pieces are of the set
// of the slot-1 piece.
AttrByType heroAttrTotals(const HeroData& hero);
