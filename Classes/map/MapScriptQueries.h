// What the desktop host's scripts ask of the game: where a world-map pixel is on the screen, where
// the party stands, whether the game waits for the player and what a tap would move on.
#pragma once

#include <string>

// The screen point of a pixel of the shown world map; false when no map is shown.
bool worldMapPointToScreen(float mapX, float mapY, float& screenX, float& screenY);
// On the map: the party stands still and no battle, story, page or pop-up is shown. Elsewhere:
// no scene change is pending and no page or pop-up is open; in the opening's first battle, its
// story also waits for a tap (not while the dragon walks in, the fight runs or the seal plays).
bool isGameIdle();
// The world-map pixel the party stands on; false when no map is shown.
bool worldMapPartyPoint(float& mapX, float& mapY);
// What waits for a tap on the shown scene. A story line, a victory screen or a notice: true with
// the screen point of the tap that moves on and `choice` empty. A defeat, a question or another
// pop-up or page waits for a choice a script must make itself: true with `choice` saying what
// waits.
// Nothing waits for a tap (the game is idle, or a battle, walk or scene change runs): false.
bool waitingTapPoint(float& x, float& y, std::string& choice);
