// Display texts of a troop type shared by the barracks and the lineup screens.
#pragma once

#include <string>

#include "data/TableRecords.h"

// "%s: %d " for attack, resistance, health per unit and speed, named by the language table.
std::string getBingzhongAttrCombine(const tagTBingzhongCfg& troop);
// The troop icon picture, named by the record's image id.
std::string troopIconPath(const tagTBingzhongCfg& troop);
