/*
 * Builds one-line texts from a piece, a set row or a troop row, looking up the attribute names and
 * joining formatted parts. A null argument gives an empty string. Nothing is kept between calls,
 * and a text with parts ends in a space.
 */
#include "equipment/AttributeTexts.h"

#include "data/TableRecords.h"
#include "equipment/EquipValues.h"
#include "save/HeroAttributes.h"
#include "save/HeroData.h"
#include "save/TextFormat.h"

namespace {

constexpr int kSetBonusPairs = 5;

}  // namespace

std::string getEquipAttrCombine(const EquipData* piece, int enhance) {
    std::string text;
    if (piece == nullptr) {
        return text;
    }
    const HeroAttrValues values = equipAttrValues(*piece);
    for (int index = 0; index < heroattr::kCount; ++index) {
        const int value = values[index];
        // Tested before enhancement, so an attribute the piece lacks stays out at any level.
        if (value <= 0) {
            continue;
        }
        if (index == heroattr::kHeal) {
            // A stored heal of 2 reads +200%.
            text += formatText("%s+%d%% ", getEquipAttrName(index), value * 100);
        } else {
            text += formatText("%s+%d ", getEquipAttrName(index), getEquipValue(value, enhance));
        }
    }
    return text;
}

std::string getTaozhuangAttrCombine(const tagTTaozhuangCfg* set) {
    std::string text;
    if (set == nullptr) {
        return text;
    }
    for (int pair = 0; pair < kSetBonusPairs; ++pair) {
        const int type = set->bonusType[pair];
        const int value = set->bonusValue[pair];
        // Type 0 marks an unused pair; later pairs are still read.
        if (type != 0) {
            // The row's type is converted first, because getEquipAttrName takes the index that the
            // loop over a piece's values uses.
            text += formatText("%s+%d ", getEquipAttrName(attrTypeTransfer(type)), value);
        }
    }
    return text;
}

std::string getBingzhongAttrCombine(const tagTBingzhongCfg* troop) {
    if (troop == nullptr) {
        return "";
    }
    return formatText("%s: %d ", getAttrName(attrtype::kAttack), static_cast<int>(troop->attack)) +
           formatText("%s: %d ", getAttrName(attrtype::kResistance), static_cast<int>(troop->resistance)) +
           formatText("%s: %d ", getAttrName(attrtype::kHealth), static_cast<int>(troop->health)) +
           formatText("%s: %d ", getAttrName(attrtype::kSpeed), static_cast<int>(troop->speed));
}
