// Whether a sum of frame times has reached a target: float steps of 1/60 add up inexactly, so a
// target counts as reached within a tolerance far below a frame.
#pragma once

namespace engine {

inline bool timeReached(double elapsed, double target) {
    constexpr double kTimeTolerance = 1e-5;
    return elapsed >= target - kTimeTolerance;
}

}  // namespace engine
