// What each kind of placeholder looks like: a picture drawn from its entry's family, size and label.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "artgen/Canvas.h"
#include "artgen/Manifest.h"

// A picture or a single frame, by the family's style (box, portrait, icon, scene, effect).
Canvas paintPicture(const ArtEntry& entry, const Family& family, FontCache& fonts);

// The animation frames of one troop image, named as the battle looks them up
// ("guaiwu/<image>/daiji/1.png" ..., plus "guaiwu/<image>/zidan.png" for ranged troops).
std::vector<std::pair<std::string, Canvas>> paintTroop(const ArtEntry& entry);

// A 4-column tileset image: markers (the object kinds of the world maps), ground (terrain tiles
// in the order the world maps use them) or fog (the 16 corner combinations). Empty canvas and
// `error` set for an unknown set.
Canvas paintTileset(const ArtEntry& entry, FontCache& fonts, std::string& error);
