// What the desktop host's scripts ask of a running guide: where to tap to do what its step asks
// (follow-guide), and whether the game waits for the player (wait-idle).
#pragma once

// The design point of the shown step's target (or of its story line); false when no guide shows
// a step on the shown scene.
bool guideFollowPoint(float& x, float& y);
// isGameIdle(), except that a guide showing a step waits for the player even over an open page,
// and a guide waiting for the screen of its next step is busy.
bool isGameIdleWithGuides();
