/*
 * Draws a hero's attributes as coloured label lines and works out how far down they reach.
 * heroAttrLinesBottom walks the same list with the same test as addHeroAttrLines, so a caller can
 * size its area before placing the lines. A change to the filter or the spacing in one must be
 * repeated in the other.
 */
#include "heroes/HeroAttrLines.h"

#include "engine/scene/Label.h"
#include "save/TextFormat.h"

namespace {

constexpr const char* kFont = "微软雅黑";
constexpr float kFontSize = 24;
constexpr float kGap = 6;
constexpr int kNameTag = 555;
constexpr int kValueTag = 556;
constexpr int kBonusTag = 557;
constexpr engine::Color3B kNameColor{255, 197, 0};
constexpr engine::Color3B kLeadershipColor{0, 207, 255};
constexpr engine::Color3B kBonusColor{0, 255, 0};
constexpr engine::Vec2 kLeadershipAt{-250, -99};
constexpr float kLeftColumn = -250;
constexpr float kRightColumn = 30;
constexpr float kFirstRow = -129;
constexpr float kRowStep = 30;

// This order is the order on screen. Leadership is left out because it has its own line, which is
// added whatever its value.
constexpr heroattr::Index kListed[] = {heroattr::kDodge, heroattr::kHealth,   heroattr::kResistance, heroattr::kDamage,
                                       heroattr::kLuck,  heroattr::kCritical, heroattr::kSpeed};

engine::Label* lineLabel(const std::string& text, const engine::Color3B& color) {
    engine::Label* label = engine::Label::createWithSystemFont(text, kFont, kFontSize);
    // With the anchor at the left edge, x is where the text starts, and the width sums in
    // getAttrColorLabel rely on that.
    label->setAnchorPoint({0, 0.5f});
    label->setColor(color);
    return label;
}

}  // namespace

engine::Node* getAttrColorLabel(const char* name, int value, int bonus, bool percent) {
    engine::Node* line = engine::Node::create();
    engine::Label* nameLabel = lineLabel(formatText("%s:", name), kNameColor);
    line->addChild(nameLabel, 0, kNameTag);
    engine::Label* valueLabel = lineLabel(formatText(percent ? "%d%%" : "%d", value), engine::Color3B::WHITE);
    valueLabel->setPositionX(nameLabel->getContentSize().width + kGap);
    line->addChild(valueLabel, 0, kValueTag);
    if (bonus != 0) {
        engine::Label* bonusLabel = lineLabel(formatText(percent ? "+%d%%" : "+%d", bonus), kBonusColor);
        // Measured from the value's own start: a value at x 80 that is 40 wide puts the bonus at
        // 80 + 40 + 6 = 126.
        bonusLabel->setPositionX(valueLabel->getPositionX() + valueLabel->getContentSize().width + kGap);
        line->addChild(bonusLabel, 0, kBonusTag);
    }
    return line;
}

float heroAttrLinesBottom(const HeroAttrValues& values, const HeroAttrValues& bonuses) {
    int shown = 0;
    for (heroattr::Index index : kListed) {
        // The sum decides, so a bonus of 2 brings in an attribute whose value is 0, while 3 with a
        // bonus of -3 is not counted.
        shown += values[index] + bonuses[index] >= 1 ? 1 : 0;
    }
    // Two lines share a row, and the integer division finds the last one: 5 lines give (5 - 1) / 2
    // = 2, so the bottom is -129 - 60 = -189. With none shown, leadership at -99 is the lowest.
    return shown == 0 ? kLeadershipAt.y : kFirstRow - kRowStep * static_cast<float>((shown - 1) / 2);
}

void addHeroAttrLines(engine::Node* parent, const engine::Vec2& origin, const HeroAttrValues& values,
                      const HeroAttrValues& bonuses) {
    engine::Node* leadership = getAttrColorLabel(getHeroAttrName(heroattr::kLeadership), values[heroattr::kLeadership],
                                                 bonuses[heroattr::kLeadership], false);
    // getAttrColorLabel makes every name gold, so this one is found by its tag and recoloured
    // afterwards.
    if (auto* name = leadership->getChildByTag(kNameTag)) {
        name->setColor(kLeadershipColor);
    }
    leadership->setPosition(origin.x + kLeadershipAt.x, origin.y + kLeadershipAt.y);
    parent->addChild(leadership);
    int shown = 0;
    for (heroattr::Index index : kListed) {
        if (values[index] + bonuses[index] < 1) {
            continue;
        }
        // Skipped attributes do not advance shown, so they leave no gap. The fourth line placed
        // has shown at 3 and goes to the right column at x 30, one row down at y -159.
        const float x = shown % 2 == 0 ? kLeftColumn : kRightColumn;
        const float y = kFirstRow - kRowStep * static_cast<float>(shown / 2);
        engine::Node* line = getAttrColorLabel(getHeroAttrName(index), values[index], bonuses[index], false);
        line->setPosition(origin.x + x, origin.y + y);
        parent->addChild(line);
        ++shown;
    }
}
