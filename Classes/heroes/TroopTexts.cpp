/*
 * Turns a troop type's table record into its attribute line and its icon path.
 */
#include "heroes/TroopTexts.h"

#include "data/LocalLanguage.h"
#include "save/TextFormat.h"

namespace {

// Attribute names are language entries 165 + attribute type.
constexpr int kFirstAttributeName = 165;
constexpr int kAttack = 14;
constexpr int kResistance = 6;
constexpr int kHealth = 5;
constexpr int kSpeed = 9;

// Attack, type 14, takes its name from entry 179. The trailing space separates the pieces when
// getBingzhongAttrCombine joins them.
std::string piece(int type, int value) {
    return formatText("%s: %d ", localLanguage(kFirstAttributeName + type), value);
}

}  // namespace

std::string getBingzhongAttrCombine(const tagTBingzhongCfg& troop) {
    return piece(kAttack, troop.attack) + piece(kResistance, troop.resistance) + piece(kHealth, troop.health) +
           piece(kSpeed, troop.speed);
}

std::string troopIconPath(const tagTBingzhongCfg& troop) {
    return formatText("data/icon/guaiwu/%d.png", troop.imageId);
}
