// What a hero's worn pieces add, computed from the pieces themselves (the save's pieces, or a
// battle planned without a save).
#pragma once

#include <array>

#include "save/HeroAttributes.h"
#include "save/HeroData.h"

struct tagTTaozhuangCfg;

constexpr int kSetBonusPairs = 5;

struct WornPiece {
    EquipData record;  // id 0: the slot is empty
    int enhance = 0;
};
// By slot - 1.
using WornPieces = std::array<WornPiece, kHeroEquipSlots>;

// The set of the slot-1 piece when all six pieces belong to it, else nullptr.
const tagTTaozhuangCfg* fullSetOf(const WornPieces& pieces);
// What the pieces add at their enhance levels, by hero attribute index.
HeroAttrValues pieceBonuses(const WornPieces& pieces);
// storedAttrTotals, plus every piece at its enhance level, plus the set bonus of a full set.
AttrByType heroAttrTotals(const HeroData& hero, const WornPieces& pieces);
