// What researched technologies change, and the one place the rules above the academy read it
// from. A technology's effect is kept in the save: fight-position unlocks (item 8), the fog radius,
// the stamina cost of a step, the maximum stamina and the encounter factor (counters 31..34), and
// the production bases (counters 35..38) that the assistant bonuses start from (initZhushouData),
// so the economy tick's payouts carry them. Counter 39 holds effect type 10, which no rule reads.
#pragma once

class PlayData;

namespace keji {

// Writes the effect of type `type` with the record's value (truncated after any scaling) and
// rebuilds the assistant bonuses it is the base of. Types outside 1..10 change nothing.
void applyEffect(PlayData& player, int type, float value);

// Fight position 1..6 is open to a hero: the battle fields heroes only there.
bool isFightPositionOpen(int position);
// The fog cells revealed around the party in every direction.
int sightRadius();
// The stamina of one step, in hundredths (100 when never set).
int stepCost();
// The stamina points of a full party.
int maxStamina();
// The random-encounter factor in hundredths (100 when never set).
int encounterFactor();

}  // namespace keji
