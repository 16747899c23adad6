// The TMX text of the generated maps, in the form Tiled saves (CSV layers, embedded tilesets).
#pragma once

#include <string>
#include <vector>

#include "MapPlan.h"
#include "WorldLayout.h"

namespace mapgen {

// An object meant for game position (X, Y), the lower-left corner of its cell, is written at file
// y = map pixel height - Y - tile, which the reader turns back into Y (engine/tilemap/README.md);
// on shifted maps (worldmap::isShiftedMap) the file carries Y - tile, as the game adds a tile.
std::string worldMapXml(const MapPlan& plan, const std::vector<Placed>& objects, const std::vector<int>& ground);
// The fog map: kFogSize x kFogSize tiles, all fogged.
std::string fogMapXml();
// The overview: one button point per selectable map, ground painted with the maps' themes.
std::string overviewXml(const std::vector<MapPlan>& plans);

}  // namespace mapgen
