// What one payout of the city's producers grants. The domestic hall's gold is read afresh each
// time. The workshops' amounts live in the produce dictionary (goods id -> amount), built on the
// first request from the workshops built by then; afterwards a workshop's entry only changes when
// its card on the workshop screen redraws (refreshWorkshopProduce), so worker, level and bonus
// changes reach the payout through that screen or after a restart. Never emptied during a run.
#pragma once

#include <map>

using ProduceDic = std::map<int, int>;

// Gold of one domestic-hall payout: the level record's amount (level at least 1) plus the
// assistant bonus.
int domesticHallGold();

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
