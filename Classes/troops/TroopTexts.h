// The troop icon shared by the barracks and the lineup screens.
#pragma once

#include <string>

#include "data/TableRecords.h"

// The troop icon picture, named by the record's image id.
std::string troopIconPath(const tagTBingzhongCfg& troop);
