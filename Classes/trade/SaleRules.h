// What the warehouse pays for what it sells: one good or piece at a time from the details
// pop-up, and pieces in bulk by rule.
#pragma once

#include <vector>

struct EquipData;

// Unit value of a good: for a market good, its gold price per unit when it has no gem price,
// else its gem price per unit x 20 (integer divisions, count 0 taken as 1); 0 otherwise.
int itemUnitValue(int itemId);
// Unit value of a piece: gem price x 80 when positive, else its gold price.
int equipUnitValue(const EquipData& piece);
// Gold paid for q units of unit value u: q x 1, or q x (u / 4) once u is 8 or more.
int saleGold(int quantity, int unitValue);

// Sells `quantity` of the good (ids 1..9999; not gold or gems) or, with isEquip, the store piece
// `id` (quantity 1): takes them, adds the gold and shows both tips, in one transaction. The gold
// paid; 0 when nothing was sold: a quantity below 1 shows text 42, more than is held or an id that
// is not in the tables or the store is logged.
int sellToWarehouse(bool isEquip, int id, int quantity);

// The bulk-sell rules, in the order of the pop-up's check boxes.
enum class BulkSellRule { kUnenhanced = 1, kLowQuality = 2, kNoSet = 3, kAll = 4 };
// The store pieces the rule sells, by seq.
std::vector<int> bulkSellPieces(BulkSellRule rule);
// Sum over the pieces of gem price x 20 when positive, else gold price / 4.
int bulkSellGold(const std::vector<int>& pieces);
// Deletes the pieces and adds their gold in one transaction; the gold paid (0: nothing sold).
int bulkSell(const std::vector<int>& pieces);
