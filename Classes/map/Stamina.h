// Stamina on an expedition, counted in steps of 32 walked pixels. The counters hold stamina
// points (current, maximum) and the cost of one step × 100.
#pragma once

namespace stamina {

constexpr int kStepPixels = 32;

// Steps for `points` stamina points at `stepCost` (× 100; 0 reads as the initial 100).
int stepsOf(int points, int stepCost);
// Stamina points left with `steps` steps (truncated).
int pointsOf(int steps, int stepCost);

// Steps left after one more step: one less, and none from 1 or 0.
int afterStep(int steps);

enum class Outcome { WalkOn, OfferReturn, Died };
// What `steps` left means: none is death; 1 or 2 offer the return to the city.
Outcome outcomeOf(int steps);

}  // namespace stamina
