// How a challenge battle (the trial ground, the eternal trial, the lair, a resource point) is
// started from the lineup: with a marching party led by heroes the player is asked whether to
// fight with it (confirm starts, cancel opens the lineup pages); with no soldiers at all a notice
// says so; otherwise the lineup pages open, and departing from them starts the battle.
#pragma once

#include "ui/TargetAction.h"

namespace engine {
class Node;
}

// `owner` is the screen hidden while the lineup pages are open and shown again by their back
// button (may be null: nothing is hidden). `startAction` starts the battle; the confirm box or the
// soldier page holds it (retaining its target) until it runs once.
void startWithLineup(engine::Node* owner, TargetAction startAction);

// The lineup pages on the running scene, with `startAction` as what departing does.
void openLineupSelection(engine::Node* owner, TargetAction startAction);
