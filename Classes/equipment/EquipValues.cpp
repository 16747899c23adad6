/*
 * Computes enhanced attribute values and stone costs from plain numbers, without touching the
 * save.
 */
#include "equipment/EquipValues.h"

#include <algorithm>

namespace {

constexpr int kStonesByLevel[kMaxEnhanceLevel] = {2, 6, 10, 20, 40, 120};
constexpr int kNoSuchLevel = 9999;

}  // namespace

int getEquipValue(int value, int enhance) {
    if (value <= 0) {
        return 0;
    }
    const float v = static_cast<float>(value);
    if (enhance == kMaxEnhanceLevel) {
        // Value 10 gives 10 + max(24, 12) = 34; value 3 gives 3 + max(7.2, 12) = 15.
        return static_cast<int>(v + std::max(0.4f * v * 6, 12.0f));
    }
    const float e = static_cast<float>(enhance);
    return static_cast<int>(v + std::max(0.2f * v * e, 2 * e));
}

int getStarUpQianghuashiCount(int n) {
    return n >= 1 && n <= kMaxEnhanceLevel ? kStonesByLevel[n - 1] : kNoSuchLevel;
}

int getUsedQianghuashiCount(int n) {
    int stones = 0;
    // Stopping at level 6 keeps the 9999 marker out of the sum; n = 3 gives 2 + 6 + 10 = 18.
    for (int level = 1; level <= std::min(n, kMaxEnhanceLevel); ++level) {
        stones += getStarUpQianghuashiCount(level);
    }
    return stones;
}
