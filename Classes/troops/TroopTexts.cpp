/*
 * Fills the record's image id into the icon's path.
 */
#include "troops/TroopTexts.h"

#include "save/TextFormat.h"

std::string troopIconPath(const tagTBingzhongCfg& troop) {
    return formatText("data/icon/guaiwu/%d.png", troop.imageId);
}
