// What the equipment pages do to the save: taking a piece off a hero, enhancing a piece with
// stones, and combining six pieces of a set into the set's special piece.
#pragma once

#include <array>

#include "save/HeroData.h"

struct tagTTaozhuangCfg;

using SetCells = std::array<int, kHeroEquipSlots>;  // piece seq per slot 1..6, 0 = empty

// heroUnequip; when the hero stands in a fight position and the piece belongs to a set, the
// party is disbanded too (the set bonus may have carried leadership). The piece's seq.
int takeOffEquip(int heroSeq, int slot);

// The piece's enhance level 0..6.
int getEquipEnhance(int equipSeq);

enum class EnhanceResult { kDone, kTopLevel, kNoStones };
// Spends the stones of the next level and raises the level by one.
EnhanceResult enhanceEquip(int equipSeq);

// The next combination's gem price: 100 x (combinations done + 1).
int combinePrice();
// The first store piece of the set for each slot.
SetCells defaultSetCells(const tagTTaozhuangCfg* set, int givenSeq);
// The combined piece: the set's combined item at quality 5, its attributes and values the sums
// over the filled cells. Unsaved.
EquipData combinedPiece(const tagTTaozhuangCfg* set, const SetCells& cells);
// Stones returned for the enhancement of the cells' pieces: a quarter of those spent.
int combineRefund(const SetCells& cells);
// Pays the gems, deletes the six pieces, returns the stones and stores the combined piece; its
// seq. 0, with nothing changed, when a cell is empty or not a store piece or the gems are short.
int combineSet(const tagTTaozhuangCfg* set, const SetCells& cells);
