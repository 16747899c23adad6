// What the desktop host's scripts ask of the game: where a world-map pixel is on the screen and
// whether the game waits for the player.
#pragma once

// The screen point of a pixel of the shown world map; false when no map is shown.
bool worldMapPointToScreen(float mapX, float mapY, float& screenX, float& screenY);
// On the map: the party stands still and no battle, story, page or pop-up is shown. Elsewhere:
// no scene change is pending and no page or pop-up is open; in the opening's first battle, its
// story also waits for a tap (not while the dragon walks in, the fight runs or the seal plays).
bool isGameIdle();
