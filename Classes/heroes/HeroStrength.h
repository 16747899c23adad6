// What a hero adds to its side in battle, from the pieces the save says it wears, and what one
// troop unit is worth.
#pragma once

#include "data/TroopPower.h"
#include "heroes/WornPieces.h"
#include "save/HeroAttributes.h"

struct HeroData;
struct tagTTaozhuangCfg;

// The save's pieces in the hero's slots, with their enhance levels.
WornPieces wornPieces(const HeroData& hero);

// The set of the slot-1 piece when all six worn pieces belong to it, else nullptr.
const tagTTaozhuangCfg* wornFullSet(const HeroData& hero);

// What the worn pieces add at their enhance levels, by hero attribute index.
HeroAttrValues wornPieceBonuses(const HeroData& hero);

// The hero's attributes by attribute type, wearing its pieces in the save.
AttrByType heroAttrTotals(const HeroData& hero);
