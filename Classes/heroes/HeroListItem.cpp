/*
 * Draws one hero as a row of text and a portrait, and reuses the same row as a passing strip. init
 * checks the layout and adds the portrait, then setId reads the hero from the save and fills every
 * label. A tap goes through touchTarget, while showHeroListItem builds a row with touches off and
 * animates it.
 */
#include "heroes/HeroListItem.h"

#include <string>

#include "data/TableTexts.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/BHeroInfoLayer.h"
#include "heroes/HeroNames.h"
#include "heroes/SkillTexts.h"
#include "save/HeroAttributes.h"
#include "save/HeroData.h"
#include "save/PlayData.h"
#include "save/TextFormat.h"
#include "ui/HeroItem.h"
#include "ui/Notices.h"
#include "ui/UnderTitleBar.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kStripTag = 777;
constexpr int kStripDepth = 9998;
constexpr float kStripBelowTop = 208;
constexpr float kStripStays = 1.5f;
constexpr float kStripRiseTime = 0.5f;
constexpr float kStripRise = 250;
constexpr const char* kTraining = "这个英雄在深山修炼中";

// Tests run from the highest range down: lineup values also exceed kStayIdle, so testing for a
// post first would label a fighter as an assistant. A staypos of 3 becomes the name of post 3
// followed by 助手; whatever matches no test reads as idle.
std::string placeText(int staypos) {
    if (staypos >= kStayFightBase) {
        return "出战中";
    }
    if (staypos == kStayTraining) {
        return "修炼中";
    }
    if (staypos > kStayIdle) {
        return formatText("%s助手", getPlaceName(staypos));
    }
    return "空闲";
}

// Empty slots (0) and skills without a name are skipped, so no stray spaces appear. Names A and B
// give "技能: A B", and a hero with neither gets 无技能.
std::string skillNames(const HeroData& hero) {
    std::string names;
    for (int skillId : hero.skill) {
        const std::string name = skillId != 0 ? getSkillName(skillId) : "";
        if (!name.empty()) {
            names += (names.empty() ? "" : " ") + name;
        }
    }
    return names.empty() ? "无技能" : "技能: " + names;
}

}  // namespace

HeroListItem* HeroListItem::create() {
    auto* item = new HeroListItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool HeroListItem::init() {
    if (!BaseItem::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    // setId and touchTarget look these widgets up by name. Checking them once here makes create
    // return nullptr for an unusable layout, which callers handle.
    if (bindTouch("ImageView_bg") == nullptr || layout_->getWidgetByName("Label_name") == nullptr ||
        layout_->getWidgetByName("Label_place") == nullptr || layout_->getWidgetByName("Label_attr") == nullptr ||
        layout_->getWidgetByName("Label_skill") == nullptr) {
        engine::log("%s lacks a widget of the hero row", kLayoutFile);
        return false;
    }
    portrait_ = HeroItem::create();
    portrait_->setPosition(12, 10);
    addChild(portrait_, 10);
    return true;
}

void HeroListItem::setId(int seq) {
    id_ = seq;
    const HeroData hero = PlayData::data()->getHero(seq);
    portrait_->setHeroSeq(seq);
    setLabelText(layout_, "Label_name", formatText("%s-%s", getHeroLevelDes(hero.level), getHeroName(seq).c_str()));
    setLabelText(layout_, "Label_place", placeText(hero.staypos));
    // The hero record keeps the attributes unscaled, so each is passed through starScaled with the
    // current star before it is shown.
    setLabelText(layout_, "Label_attr",
                 formatText("统率:%d  伤害:%d  生命:%d  速度:%d", starScaled(hero.tongshuai, hero.star),
                            starScaled(hero.damage, hero.star), starScaled(hero.hp, hero.star),
                            starScaled(hero.speed, hero.star)));
    setLabelText(layout_, "Label_skill", skillNames(hero));
}

void HeroListItem::setTouchable(bool on) {
    if (engine::ui::Widget* row = layout_->getWidgetByName("ImageView_bg")) {
        row->setTouchEnabled(on);
    }
}

void HeroListItem::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() != "ImageView_bg") {
        return;
    }
    // The place is read from the save at the tap, not from the label, so a hero sent training
    // after the row was filled is still caught.
    if (PlayData::data()->getHeroWorkingPos(id_) == kStayTraining) {
        showStringCenter(kTraining);
        return;
    }
    showHeroInfo(id_, kInfoDepth);
}

void showHeroListItem(int seq) {
    HeroListItem* strip = HeroListItem::create();
    if (strip == nullptr) {
        return;
    }
    // The strip rises out of sight under the title bar.
    engine::Node* holder = addUnderTitleBar(kStripDepth, kStripTag, kStripStays + kStripRiseTime);
    if (holder == nullptr) {
        return;
    }
    strip->setId(seq);
    strip->setTouchable(false);
    strip->setPosition(0, visibleTop() - kStripBelowTop);
    holder->addChild(strip);
    // The wait and the rise last 1.5 + 0.5 = 2 seconds, the same time that was given to the
    // holder.
    strip->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kStripStays), engine::MoveBy::create(kStripRiseTime, {0, kStripRise})}));
}
