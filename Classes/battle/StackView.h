// Drawing one troop stack: its sprite with the state animations, the hp bars, the unit count and
// the troop's name (both upright whichever way the sprite faces), floating health numbers and the
// hit flash. Shared by every battle screen.
#pragma once

#include <functional>

#include "battle/CreatureInfo.h"

struct tagTBingzhongCfg;

namespace engine {
class Node;
}

namespace stack_view {

constexpr int kAnimationTag = 7001;
constexpr int kNumberDepth = 1335;

// The sprite (tagged with the seq), bars and count label of `stack` under `parent`, idle
// animation running. Enemies are mirrored; the boss is drawn at double size.
void drawStack(CreatureInfo& stack, const tagTBingzhongCfg& troop, engine::Node* parent);

// The animation of a state: idle and walk repeat forever; attack (1.0 s), hit (0.3 s) and death
// (1.0 s) call `done` when they end. Missing frames keep the timing.
void playState(CreatureInfo& stack, int imageId, int state, std::function<void()> done = nullptr);
// Animation length of a state in seconds.
float stateSeconds(int state);

// Faces the stack toward the enemy (forward) or toward its home point.
void faceForward(const CreatureInfo& stack);
void faceHome(const CreatureInfo& stack);

// The fill bar at once, the delayed bar in 0.3 s; below 0.0001 the bars are removed after 0.3 s.
void updateBars(CreatureInfo& stack, int maxHp);
void updateCountLabel(const CreatureInfo& stack);

// "-%d", "+%d" or "miss" rising above the stack on `parent`.
void showHealthNumber(engine::Node* parent, const CreatureInfo& stack, int headHeight, int delta, bool critical);
void showHitFlash(engine::Node* parent, const CreatureInfo& stack, int headHeight);

}  // namespace stack_view
