/*
 * Converts between stamina points and steps in integer arithmetic and judges the steps left.
 */
#include "map/Stamina.h"

namespace stamina {

namespace {
constexpr int kInitialStepCost = 100;
int effectiveCost(int stepCost) {
    return stepCost > 0 ? stepCost : kInitialStepCost;
}
}  // namespace

int stepsOf(int points, int stepCost) {
    // At a cost of 150, 10 points give 1000 / 150 = 6 steps.
    return points * 100 / effectiveCost(stepCost);
}

int pointsOf(int steps, int stepCost) {
    return steps * effectiveCost(stepCost) / 100;
}

int afterStep(int steps) {
    return steps < 2 ? 0 : steps - 1;
}

Outcome outcomeOf(int steps) {
    if (steps <= 0) return Outcome::Died;
    if (steps <= 2) return Outcome::OfferReturn;
    return Outcome::WalkOn;
}

}  // namespace stamina
