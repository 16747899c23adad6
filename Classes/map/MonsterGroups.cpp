/*
 * Draws group sizes and extra group counts as random integers, with limits set by a minimum, a
 * power ratio or the map id.
 */
#include "map/MonsterGroups.h"

#include "engine/base/Random.h"

namespace monster_groups {

namespace {
int randomBelow(int n) {
    return n > 0 ? static_cast<int>(engine::Random::next() % static_cast<unsigned>(n)) : 0;
}
}  // namespace

int firstGroupCount(int minimum, int maximum) {
    return maximum > minimum ? minimum + randomBelow(maximum - minimum + 1) : minimum;
}

int smallGroupCount(int minimum) {
    // With minimum 12, q is 4 and the result is 4 to 7; with 5 or less it is 1.
    const int q = minimum > 5 ? minimum / 3 : 1;
    if (randomBelow(q) + minimum / 3 >= 2) {
        return randomBelow(q) + minimum / 3;
    }
    return 1;
}

int countFromPower(double ratio) {
    return ratio > 1 ? static_cast<int>(ratio) : 1;
}

int extraGroups(int mapId) {
    return randomBelow(mapId > 6 ? 8 : mapId + 1);
}

int lastWaveExtraGroups(int mapId) {
    return randomBelow(mapId > 4 ? 8 : mapId + 3);
}

}  // namespace monster_groups
