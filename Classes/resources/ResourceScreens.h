// Plugs the field camps into the world map (the map opens them by stronghold id).
#pragma once

void installResourceScreens();
