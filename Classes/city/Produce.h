// The workshop produce dictionary: goods id -> amount one workshop payout grants. Built on the
// first request from the workshops then built; afterwards a workshop's entry only changes when
// its card on the workshop screen redraws (refreshWorkshopProduce), so worker, level and bonus
// changes reach the payout through that screen or after a restart. Never emptied during a run.
#pragma once

#include <map>

using ProduceDic = std::map<int, int>;

// Workshops are buildings 11..17; each produces one of the goods 3..9.
inline constexpr int kFirstWorkshop = 11;
inline constexpr int kLastWorkshop = 17;

// Built when absent.
ProduceDic& getProduceDic();

// What one payout of the workshop grants now: its goods and per-worker amount x workers plus the
// assistant bonus of those goods. False (nothing written) when the workshop is not built or its
// level record is missing.
bool workshopProduce(int workshop, int& goods, int& amount);

// The workshop card's redraw: overwrites the workshop's entry with workshopProduce().
void refreshWorkshopProduce(int workshop);

// Forgets the dictionary, as a new run of the game does (tests and tools).
void resetProduceDic();
