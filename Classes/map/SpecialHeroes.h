// The legendary heroes certain strongholds grant when they are won.
#pragma once

#include <cstddef>

// Grants the hero that winning stronghold `judianId` on map `mapId` gives, with `entrancesLeft`
// entrances still unfinished; the new hero's seq, or 0 when it gives none.
int grantSpecialHero(int judianId, int mapId, size_t entrancesLeft);
// Whether the stronghold's after-story ends by presenting the granted hero.
bool isSpecialHeroStronghold(int judianId);
