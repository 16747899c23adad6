// The points rewards of the achievements: ten steps, each paid once when the points total
// reaches its threshold (counter 56 counts the steps paid).
#pragma once

namespace achievepoints {

constexpr int kSteps = 10;

// The threshold of step 0..9: 5, 10, 20, 40 .. 140, 148.
constexpr int threshold(int step) {
    constexpr int kThresholds[kSteps] = {5, 10, 20, 40, 60, 80, 100, 120, 140, 148};
    return kThresholds[step < 0 ? 0 : (step >= kSteps ? kSteps - 1 : step)];
}

// The gems of step s: 10 s + 30.
constexpr int rewardGems(int step) {
    return 10 * step + 30;
}

}  // namespace achievepoints
