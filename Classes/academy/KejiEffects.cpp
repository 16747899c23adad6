/*
 * Turns a technology's effect type and value into save entries, and reads those entries back for
 * the game rules. applyEffect is the writing side, and the small getters supply a neutral value
 * where an entry that was never set would break a calculation.
 */
#include "academy/KejiEffects.h"

#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace keji {

namespace {

// Hundredths of 1.00, so an unset step cost or encounter factor scales nothing.
constexpr int kUnsetHundredths = 100;

// The assistant position whose bonuses each production base feeds.
constexpr int kHallPosition = 1;
constexpr int kWorkshopPosition = 2;
constexpr int kResourcePointPosition = 5;

// The counter goes first: initZhushouData rebuilds the position's bonuses from it and would
// otherwise use the old base.
void setBase(PlayData& player, int counter, int value, int position) {
    player.setMacros(counter, value);
    player.initZhushouData(position);
}

}  // namespace

void applyEffect(PlayData& player, int type, float value) {
    // Both conversions cut toward zero: a value of 1.5 gives whole 1 and hundredths 150.
    const int whole = static_cast<int>(value);
    const int hundredths = static_cast<int>(value * 100.0f);
    switch (type) {
        // Here the value names a position instead of an amount: 3 sets the entry of fight position
        // 3 to 1.
        case 1: player.setItemCount(itemtype::kFightPosition, whole, 1); break;
        case 2: player.setMacros(counter::kSightRadius, whole); break;
        case 3: player.setMacros(counter::kStepCost, hundredths); break;
        case 4: player.setMacros(counter::kMaxStamina, whole); break;
        case 5: player.setMacros(counter::kEncounterFactor, hundredths); break;
        case 6: setBase(player, counter::kAssistantBase1, whole, kHallPosition); break;
        case 7: setBase(player, counter::kAssistantBase1 + 1, whole, kWorkshopPosition); break;
        case 8: setBase(player, counter::kAssistantBase1 + 2, whole, kWorkshopPosition); break;
        case 9: setBase(player, counter::kAssistantBase1 + 3, whole, kResourcePointPosition); break;
        case 10: player.setMacros(counter::kTechEffect10, whole); break;
        default: break;
    }
}

bool isFightPositionOpen(int position) {
    return PlayData::data()->getItemCountOnly(itemtype::kFightPosition, position) > 0;
}

int sightRadius() {
    return PlayData::data()->getMacrosCount(counter::kSightRadius);
}

int stepCost() {
    const int cost = PlayData::data()->getMacrosCount(counter::kStepCost);
    return cost > 0 ? cost : kUnsetHundredths;
}

int maxStamina() {
    return PlayData::data()->getMacrosCount(counter::kMaxStamina);
}

int encounterFactor() {
    const int factor = PlayData::data()->getMacrosCount(counter::kEncounterFactor);
    // Only 0 counts as unset here, while stepCost replaces negative values as well.
    return factor == 0 ? kUnsetHundredths : factor;
}

}  // namespace keji
