// The two camps of the world map: the field tavern (stronghold 135), which offers a daily choice
// of heroes for two rare goods, and the field barracks (stronghold 127), which offers one special
// troop type. Each opens only for the player holding its key goods.
#pragma once

#include <vector>

constexpr int kFieldTavernSlots = 6;
constexpr int kFieldHeroGrade = 5;
constexpr int kFieldBarracksTroop = 5017;

// The price of a field-tavern hero: 18 of goods 115 and 20 of goods 116.
constexpr int kFieldHeroPriceItems[2] = {115, 116};
constexpr int kFieldHeroPriceCounts[2] = {18, 20};

// The hero types on offer today (the non-zero values of item type 25, slots 1..6), in slot order.
std::vector<int> fieldTavernHeroes();

// Pays the price, makes a hero of type `heroType` at grade 5 and empties the first slot offering
// that type, as one save transaction; then the achievements are checked. The new hero's seq, or
// 0 with nothing spent when the stock is short (the player is told), the type is not on offer or
// the save refused it.
int recruitFieldHero(int heroType);
