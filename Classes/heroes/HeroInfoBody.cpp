/*
 * Fills the data-driven parts of a hero page: the pictures and title, the equipment cells, and the
 * scroll area with its text, lines and cards. Widgets are looked up by name in the layout, and a
 * missing one is passed over or ends that function early. Equipment cells, attribute lines and
 * skill cards are added anew at each call without removing earlier ones, so a page that is filled
 * again must clear them first.
 */
#include "heroes/HeroInfoBody.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/HeroAttrLines.h"
#include "heroes/SkillDes.h"
#include "save/TextFormat.h"
#include "ui/ItemItem.h"

namespace {

constexpr int kCellDepth = 20;
constexpr float kDescriptionMargin = 10;
constexpr float kCardX = -298;
constexpr float kCardStep = 115;
constexpr float kBelowLines = 30;
constexpr float kBottomMargin = 10;

}  // namespace

void showHeroPortrait(engine::ui::WidgetLayer* layout, int templateId, int grade, int stars, const char* displayName) {
    if (auto* background = dynamic_cast<engine::ui::ImageView*>(layout->getWidgetByName("ImageView_herobg"))) {
        background->loadTexture(formatText("ui/kuangti/yingxiong_dabeijing_%d.png", grade),
                                engine::PictureSource::Kind::Frame);
    }
    if (auto* picture = dynamic_cast<engine::ui::ImageView*>(layout->getWidgetByName("ImageView_hero"))) {
        picture->loadTexture(formatText("data/npc_quanshen/%d.png", templateId));
    }
    // All six marks are set either way, so a reused page does not keep stars from another hero:
    // with 4 stars, marks 1 to 4 show and 5 and 6 are hidden.
    for (int star = 1; star <= 6; ++star) {
        if (engine::ui::Widget* mark = layout->getWidgetByName(formatText("ImageView_star%d", star))) {
            mark->setVisible(star <= stars);
        }
    }
    if (auto* title = dynamic_cast<engine::ui::Text*>(layout->getWidgetByName("Label_1"))) {
        title->setString(formatText("%s-%s", getHeroLevelDes(grade), displayName));
    }
}

// The page holds the cells as children, and the returned array merely points at them. An entry is
// null where the layout has no widget for that slot, so check before use.
std::array<engine::Node*, kHeroEquipSlots> addEquipCells(engine::Node* page, engine::ui::WidgetLayer* layout,
                                                         const std::array<int, kHeroEquipSlots>& worn) {
    std::array<engine::Node*, kHeroEquipSlots> cells{};
    for (int slot = 1; slot <= kHeroEquipSlots; ++slot) {
        engine::ui::Widget* anchor = layout->getWidgetByName(formatText("ImageView_equip%d", slot));
        if (anchor == nullptr) {
            continue;
        }
        // The anchor lives inside the layout but the cell is added to the page, so the position
        // goes through world space to reach the page's own coordinates.
        const engine::Vec2 at = page->convertToNodeSpace(anchor->getWorldPosition());
        // Slots count from 1 and the array from 0, so slot 1 reads worn[0]. A 0 there means the
        // slot is empty.
        if (worn[slot - 1] != 0) {
            ItemItem* item = ItemItem::create();
            item->setId(true, worn[slot - 1], false, false, nullptr);
            // Taking half the item's size off both coordinates brings its middle onto the widget.
            // The name label below needs no shift because labels are centred on their position.
            item->setPosition(at.x - ItemItem::kSize / 2, at.y - ItemItem::kSize / 2);
            cells[slot - 1] = item;
        } else {
            engine::Label* name = engine::Label::createWithSystemFont(getEquipPlaceName(slot), "微软雅黑", 22);
            name->setPosition(at);
            cells[slot - 1] = name;
        }
        page->addChild(cells[slot - 1], kCellDepth);
    }
    return cells;
}

void fillHeroDetails(engine::ui::WidgetLayer* layout, const char* description, const HeroAttrValues& values,
                     const HeroAttrValues& bonuses, const std::vector<int>& skills, int level, int star) {
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(layout->getWidgetByName("ScrollView_1"));
    auto* text = dynamic_cast<engine::ui::Text*>(layout->getWidgetByName("Label_2"));
    // Both widgets are needed; without either one, the attribute lines and skill cards are left
    // out too.
    if (scroll == nullptr || text == nullptr) {
        return;
    }
    text->setString(description);
    const engine::Size view = scroll->getContentSize();
    // Measured from the top: the description, the lines below it, then the cards.
    const float linesBottom = heroAttrLinesBottom(values, bonuses);
    // linesBottom is negative, so it is negated to give a height. At -189 with 3 skills the sum is
    // 189 + 30 + 345 + 10 = 574, and a taller view wins so that the content always fills it.
    const float height = std::max(
        view.height, -linesBottom + kBelowLines + kCardStep * static_cast<float>(skills.size()) + kBottomMargin);
    scroll->setInnerContainerSize({view.width, height});

    // y counts upward from the bottom, so the starting point near the top depends on the final
    // height and must be worked out after it.
    const engine::Vec2 origin{view.width / 2, height - kDescriptionMargin};
    // Anchored at its top middle, the description grows downward from the origin however long it
    // is.
    text->setAnchorPoint({0.5f, 1});
    text->setPosition(origin);
    engine::ui::Widget* inner = scroll->getInnerContainer();
    addHeroAttrLines(inner, origin, values, bonuses);
    float top = origin.y + linesBottom - kBelowLines;
    for (int skillId : skills) {
        SkillDes* card = SkillDes::create();
        card->setSkill(skillId, level, star);
        // top marks the upper edge of the card, and its height is taken off to get the y it is
        // placed at. In the example of 574, top starts at 345 and reaches 0 after the third card.
        card->setPosition(origin.x + kCardX, top - SkillDes::kHeight);
        inner->addChild(card);
        top -= kCardStep;
    }
    // This comes last, when the content has its final size, so the page opens at the description.
    scroll->jumpToTop();
}
