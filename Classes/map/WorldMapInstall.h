// Plugs the world map into start-up, the loading screen and the back key (app/WorldMapHooks).
#pragma once

void installWorldMap();
