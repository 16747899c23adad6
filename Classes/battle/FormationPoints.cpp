/*
 * Turns a stack's place in its side's order into a screen position. The size of the side decides
 * which of the ten points are used, and the side decides which table they are read from.
 */
#include "battle/FormationPoints.h"

#include <algorithm>

namespace formation {

namespace {

// Both tables use the same height at the same index, so equal indices face each other across the
// field.
constexpr engine::Vec2 kEnemyPoints[kMaxStacks] = {{492, 802}, {616, 802}, {503, 698}, {630, 698}, {600, 893},
                                                   {494, 893}, {585, 975}, {650, 577}, {485, 975}, {513, 577}};
constexpr engine::Vec2 kPlayerPoints[kMaxStacks] = {{254, 802}, {132, 802}, {248, 698}, {120, 698}, {148, 893},
                                                    {260, 893}, {157, 975}, {99, 577},  {265, 975}, {235, 577}};

// For two to five stacks the index must be below the stack count, as the small tables are read
// unchecked. The third of four stacks (index 2) gets point 3. Other sizes use the index itself,
// held to the last point.
int pointIndex(int stacks, int index) {
    static constexpr int kTwo[] = {0, 5};
    static constexpr int kThree[] = {0, 2, 5};
    static constexpr int kFour[] = {0, 1, 3, 4};
    static constexpr int kFive[] = {0, 1, 3, 4, 5};
    switch (stacks) {
        case 1: return 0;
        case 2: return kTwo[index];
        case 3: return kThree[index];
        case 4: return kFour[index];
        case 5: return kFive[index];
        default: return std::min(index, kMaxStacks - 1);
    }
}

}  // namespace

engine::Vec2 homePoint(bool enemy, int stacks, int index, bool loneBoss) {
    int point = loneBoss && stacks == 1 ? 1 : pointIndex(stacks, index);
    return enemy ? kEnemyPoints[point] : kPlayerPoints[point];
}

}  // namespace formation
