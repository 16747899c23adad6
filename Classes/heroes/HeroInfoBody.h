// What the hero information pages share: picture and grade, the equipment cells, and the scroll
// area holding the description, the attribute lines and the skill cards.
#pragma once

#include <array>
#include <vector>

#include "save/HeroAttributes.h"
#include "save/HeroData.h"

namespace engine::ui {
class WidgetLayer;
}
namespace engine {
class Node;
}

// Grade background, full-body picture, `stars` star marks and the "grade-name" line.
void showHeroPortrait(engine::ui::WidgetLayer* layout, int templateId, int grade, int stars, const char* displayName);

// On each slot widget "ImageView_equip1..6" of `layout`, added to `page`: the worn piece's
// ItemItem 51 left of and below the widget, or, for an empty slot, the slot's name. The cells in
// slot order.
std::array<engine::Node*, kHeroEquipSlots> addEquipCells(engine::Node* page, engine::ui::WidgetLayer* layout,
                                                         const std::array<int, kHeroEquipSlots>& worn);

// Fills "ScrollView_1": the description ("Label_2"), the attribute lines, and a card for each
// skill at the hero's grade and star; the content grows to hold them.
void fillHeroDetails(engine::ui::WidgetLayer* layout, const char* description, const HeroAttrValues& values,
                     const HeroAttrValues& bonuses, const std::vector<int>& skills, int level, int star);
