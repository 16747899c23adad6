/*
 * Builds a skill card from five text lines and a chosen mark, and fills it from the skill table.
 * Cards must come from create(), because init() makes the labels that setSkill and the text
 * getters use. setSkill writes the name and description for any known skill, then words the kind
 * and effect lines in one way for assistant skills and another for battle skills. With touches
 * enabled, a touch that starts and ends on the card calls the stored callback.
 */
#include "heroes/SkillDes.h"

#include <cstdlib>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableRecords.h"
#include "data/TableTexts.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "heroes/HeroNames.h"
#include "heroes/SkillTexts.h"
#include "save/HeroAttributes.h"
#include "save/HeroData.h"
#include "save/TextFormat.h"

namespace {

constexpr int kPlaceText = 150;
constexpr int kPassiveText = 152;
constexpr int kActiveText = 153;

// The card of this skill keeps its other lines but leaves the effect line blank.
constexpr int kNoEffectLineSkill = 84;
constexpr int kTouchPriority = -1001;

// With this anchor, x is the left edge of the text and y its middle, so longer text grows to the
// right.
engine::Label* line(engine::Node* parent, float x, float y, float size, const engine::Color3B& color, float width = 0) {
    auto* label = engine::Label::createWithSystemFont("", "微软雅黑", size, engine::Size(width, 0));
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(x, y);
    label->setColor(color);
    parent->addChild(label);
    return label;
}

}  // namespace

SkillDes* SkillDes::create() {
    auto* card = new SkillDes();
    if (!card->init()) {
        // The card has not been autoreleased yet, so it must be deleted here.
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

bool SkillDes::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(engine::Size(kWidth, kHeight));
    name_ = line(this, 12, 88, 24, engine::Color3B(255, 236, 180));
    // Starts at the same place as the name; setSkill moves it behind the name once that has a
    // width.
    level_ = line(this, 12, 88, 20, engine::Color3B(255, 255, 0));
    kind_ = line(this, 330, 88, 20, engine::Color3B(200, 200, 200));
    effect_ = line(this, 12, 60, 20, engine::Color3B(120, 230, 120));
    description_ = line(this, 12, 28, 18, engine::Color3B(230, 230, 230), kWidth - 24);
    chosenMark_ = engine::Sprite::createWithSpriteFrameName("ui/kuangti/xingji.png");
    chosenMark_->setPosition(kWidth - 24, kHeight - 24);
    chosenMark_->setVisible(false);
    addChild(chosenMark_);
    setTouchPriority(kTouchPriority);
    return true;
}

void SkillDes::setSkill(int skillId, int level, int star) {
    // Kept even when the table has no such skill, so getSkillId returns the id asked for while the
    // card is blank.
    skillId_ = skillId;
    const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(skillId);
    if (skill == nullptr) {
        // Clears every line, as a reused card would otherwise still show its previous skill.
        for (engine::Label* label : {name_, level_, kind_, effect_, description_}) {
            label->setString("");
        }
        return;
    }
    name_->setString(getHeroSkillLocal(skill, DATA_CONFIG_TYPE_NAME));
    level_->setString(formatText("等级:%d", star));
    // Must follow the name's setString, since it reads the new width: a name 50 wide puts this
    // line at 12 + 50 + 6 = 68.
    level_->setPositionX(name_->getPositionX() + name_->getContentSize().width + 6);
    description_->setString(getHeroSkillLocal(skill, DATA_CONFIG_TYPE_DES));
    double m = starMultiplier(star);
    int value = skill->value;
    // Assistant skills name their place and compute their value by their own rule, so they return
    // before the battle formula.
    if (skill->kind == skillkind::kAssistant) {
        kind_->setString(formatText(localLanguage(kPlaceText), getPlaceName(skill->place)));
        const char* format = skill->valueKind == skillvalue::kPercent ? "%s%s%s%d%%。" : "%s%s%s%d。";
        effect_->setString(formatText(format, localLanguage(kSkillEffectText),
                                      getSkillEffectName(skill->place, skill->effect), skillValueSign(*skill),
                                      assistantSkillValue(*skill, level, star)));
        return;
    }
    float frequency = skill->frequency;
    // A passive skill shows a fixed text, an active one its frequency.
    kind_->setString(skill->passive != 0 ? std::string(localLanguage(kPassiveText))
                                         : formatText(localLanguage(kActiveText), double(frequency)));
    if (skillId == kNoEffectLineSkill) {
        effect_->setString("");
        return;
    }
    // Grade factor: damage grows by 8 a grade and other effects by 2, both from 1 at grade 1. At
    // grade 3 that is 17 against 5.
    int g = skill->effect == attrtype::kDamage ? 8 * (level - 1) + 1 : 2 * (level - 1) + 1;
    // The sign is printed separately by skillValueSign, so the number goes in without its own.
    effect_->setString(formatText("%s: %s%s%d", getTargetName(skill->target), getAttrName(skill->effect),
                                  skillValueSign(*skill), std::abs(int(double(value) * g * m))));
}

void SkillDes::setChoosed(bool chosen) {
    chosen_ = chosen;
    chosenMark_->setVisible(chosen);
}

void SkillDes::enableTouch(bool on) {
    // Touches on the card are still passed on to whatever else listens for them.
    setSwallowsTouches(false);
    setTouchEnabled(on);
}

// Tests in the card's own coordinates, so it holds wherever the card is placed; the edges count as
// inside.
bool SkillDes::contains(engine::Touch* touch) const {
    engine::Vec2 point = convertTouchToNodeSpace(touch);
    return point.x >= 0 && point.y >= 0 && point.x <= kWidth && point.y <= kHeight;
}

bool SkillDes::onTouchBegan(engine::Touch* touch) {
    return contains(touch);
}

void SkillDes::onTouchEnded(engine::Touch* touch) {
    // Checked again at the end, so sliding off the card before lifting the finger cancels the
    // call.
    if (contains(touch)) {
        callback_(this);
    }
}

void SkillDes::cleanup() {
    // Drops the callback once the card is cleaned up; it must be set again before the card is
    // reused.
    callback_.reset();
    engine::Layer::cleanup();
}

std::string SkillDes::nameText() const {
    return name_->getString();
}
std::string SkillDes::levelText() const {
    return level_->getString();
}
std::string SkillDes::kindText() const {
    return kind_->getString();
}
std::string SkillDes::effectText() const {
    return effect_->getString();
}
std::string SkillDes::descriptionText() const {
    return description_->getString();
}
