/*
 * Looks up the set an item belongs to and writes its name, bonus text and piece names into text
 * widgets whose names start with the caller's prefix. A layout may lack some of these widgets,
 * since each one is looked up and skipped when absent.
 */
#include "equipment/EquipSetText.h"

#include <string>

#include "data/DataConfigMgr.h"
#include "data/TableTexts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "equipment/AttributeTexts.h"
#include "save/HeroData.h"
#include "save/PlayData.h"

namespace {

constexpr engine::Color3B kWornColor{255, 220, 0};
constexpr engine::Color3B kMissingColor{128, 128, 128};

// Null both when no widget has the name and when it is not a Text, so every caller tests the
// result.
engine::ui::Text* label(engine::ui::WidgetLayer* layout, const std::string& name) {
    return dynamic_cast<engine::ui::Text*>(layout->getWidgetByName(name));
}

}  // namespace

void showEquipSet(engine::ui::WidgetLayer* layout, const char* prefix, int itemId, int heroSeq) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    const tagTItemCfg* item = tables->getItemCfg(static_cast<unsigned short>(itemId));
    const tagTTaozhuangCfg* set = item != nullptr && item->setId != 0 ? tables->getTaozhuangCfg(item->setId) : nullptr;
    const std::string p = prefix;
    if (auto* name = label(layout, p + "set")) {
        name->setString(set != nullptr ? getTaozhuangNameLocal(set) : "");
    }
    if (auto* bonus = label(layout, p + "setatt")) {
        bonus->setString(getTaozhuangAttrCombine(set));
    }
    for (int slot = 1; slot <= kHeroEquipSlots; ++slot) {
        engine::ui::Text* member = label(layout, p + "member" + std::to_string(slot));
        if (member == nullptr) {
            continue;
        }
        if (set == nullptr) {
            member->setString("");
            continue;
        }
        // Slots count from 1 and pieceItemId from 0: "member1" shows pieceItemId[0].
        const int memberId = set->pieceItemId[slot - 1];
        const tagTItemCfg* memberItem = tables->getItemCfg(static_cast<unsigned short>(memberId));
        member->setString(memberItem != nullptr ? getItemLocal(memberItem, DATA_CONFIG_TYPE_NAME) : "");
        // The shown item counts as worn whoever holds it; with heroSeq 0 the save is not asked.
        const bool worn = memberId == itemId || (heroSeq != 0 && PlayData::data()->isHeroEquipItem(heroSeq, memberId));
        member->setTextColor(worn ? kWornColor : kMissingColor);
    }
}
