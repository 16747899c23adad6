/*
 * Shows one owned hero and routes taps on the page to the screens that change it. init binds the
 * layout once; initHero then fills it from the save and must run before the buttons are of use,
 * because they act on seq_. The page keeps no copy of the hero, only seq_, and reads the save
 * again for each action. Star-up, skill and equipment pages report back through equipCallback,
 * which runs initHero again, so filling the page has to clear what the last run added.
 */
#include "heroes/BHeroInfoLayer.h"

#include <string>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetLayer.h"
#include "equipment/EquipLayer.h"
#include "heroes/ChangeNameLayer.h"
#include "heroes/HeroInfoBody.h"
#include "heroes/HeroListLayer.h"
#include "heroes/HeroNames.h"
#include "heroes/HeroStrength.h"
#include "heroes/SkillLayer.h"
#include "heroes/StarupLayer.h"
#include "net/HostCalls.h"
#include "save/GameSwitches.h"
#include "save/HeroAttributes.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Badges.h"
#include "ui/Notices.h"
#include "ui/TipLayer.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextTitle = 317;
constexpr int kTextUnlocked = 44;
constexpr int kTextLockAsk = 45;
constexpr int kTextNoPiece = 46;
constexpr int kTextLocked = 47;
constexpr int kTextSkillsClosed = 436;
constexpr int kFirstSkillMap = 5;
constexpr int kLastSkillMap = 13;
constexpr float kTopStarScrollHeight = 300;
constexpr float kTabletScale = 0.9f;
constexpr engine::Vec2 kTabletOffset{37.5f, 66.7f};
constexpr int kTipDepth = 999;

// Both ends count, so all nine maps from 5 to 13 must be open; the first closed one settles it.
bool skillMapsOpen() {
    PlayData* player = PlayData::data();
    for (int map = kFirstSkillMap; map <= kLastSkillMap; ++map) {
        if (!player->isMapOpen(map)) {
            return false;
        }
    }
    return true;
}

// The worn pieces' bonus plus, with a full set, the set's pairs.
HeroAttrValues equipmentBonuses(const HeroData& hero) {
    HeroAttrValues bonuses = wornPieceBonuses(hero);
    if (const tagTTaozhuangCfg* set = wornFullSet(hero)) {
        for (int pair = 0; pair < kSetBonusPairs; ++pair) {
            // Type 0 marks an unused pair. The others are added to what the pieces already give,
            // so a set bonus on the same attribute sums with it instead of replacing it.
            if (set->bonusType[pair] != 0) {
                bonuses[attrTypeTransfer(set->bonusType[pair])] += set->bonusValue[pair];
            }
        }
    }
    return bonuses;
}

// Each attribute is scaled by the hero's stars on a local copy. The equipment bonuses are computed
// apart and do not pass through this scaling.
HeroAttrValues scaledValues(const HeroData& hero) {
    HeroAttrValues values = heroAttrValues(hero);
    for (int& value : values) {
        value = starScaled(value, hero.star);
    }
    return values;
}

}  // namespace

// Returns nullptr when no scene is running or the layout fails to load. For an unknown seq the
// page is still added and returned, but initHero leaves it unfilled.
BHeroInfoLayer* showHeroInfo(int seq, int depth) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    BHeroInfoLayer* page = scene != nullptr ? BHeroInfoLayer::create() : nullptr;
    if (page != nullptr) {
        scene->addChild(page, depth);
        page->initHero(seq);
    }
    return page;
}

BHeroInfoLayer* BHeroInfoLayer::create() {
    auto* page = new BHeroInfoLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool BHeroInfoLayer::init() {
    if (!BNoticeLayer::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    // At scale 0.9 a layout 750 wide takes up 675; the x offset of 37.5 is half of the 75 left
    // over, which keeps it centred.
    if (isIpad()) {
        layout_->setScale(kTabletScale);
        layout_->setPosition(kTabletOffset);
    }
    bindCloseButton("Button_1");
    for (const char* name : {"Button_2", "Button_3", "Button_4", "Button_5"}) {
        bindTouch(name);
    }
    // The slot number is part of the widget name, and touchTarget reads it back from there; the
    // two name formats must stay the same.
    for (int slot = 1; slot <= kHeroEquipSlots; ++slot) {
        bindTouch(formatText("ImageView_equip%d", slot).c_str());
    }
    if (isBanhaoReviewing()) {
        if (engine::ui::Widget* rename = layout_->getWidgetByName("Button_5")) {
            // Hidden and also closed to touch, so renaming cannot be started from this page while
            // isBanhaoReviewing() holds.
            rename->setVisible(false);
            rename->setTouchEnabled(false);
        }
    }
    setLabelText(layout_, "Label_35", localLanguage(kTextTitle));
    return true;
}

// Undoes what the previous initHero added, so a redraw does not stack a second set of cells and
// lines on the first. cells_ is emptied as well, since its pointers are of no use after the
// removal.
void BHeroInfoLayer::clearCells() {
    for (engine::Node* cell : cells_) {
        cell->removeFromParent();
    }
    cells_.clear();
    if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(layout_->getWidgetByName("ScrollView_1"))) {
        // Lines and cards are rebuilt; the description label stays.
        engine::ui::Widget* description = layout_->getWidgetByName("Label_2");
        // Removing a child changes the container's child list, so the stale ones are gathered
        // first and removed in a second loop.
        std::vector<engine::Node*> stale;
        for (engine::Node* child : scroll->getInnerContainer()->getChildren()) {
            if (child != description) {
                stale.push_back(child);
            }
        }
        for (engine::Node* child : stale) {
            child->removeFromParent();
        }
    }
}

void BHeroInfoLayer::initHero(int seq) {
    seq_ = seq;
    PlayData* player = PlayData::data();
    const HeroData hero = player->getHero(seq);
    // An id of -1 means there is no such hero. The return comes before clearCells, so whatever the
    // page showed stays, though seq_ already holds the new number.
    if (hero.id == -1) {
        return;
    }
    clearCells();
    showHeroPortrait(layout_, hero.id, hero.level, hero.star, getHeroName(seq).c_str());
    showLock();
    const auto cells = addEquipCells(this, layout_, hero.equip);
    for (int slot = 1; slot <= kHeroEquipSlots; ++slot) {
        // Slots count from 1 and the arrays from 0: slot 1 is cells[0] and hero.equip[0]. A slot
        // without a cell is passed over.
        engine::Node* cell = cells[slot - 1];
        if (cell == nullptr) {
            continue;
        }
        cells_.push_back(cell);
        // Only an empty slot is given a badge, and it is switched on when the player owns a piece
        // for that slot.
        if (hero.equip[slot - 1] == 0) {
            refreshNotice(cell, !player->getOwnedEquips(slot).empty(), true);
        }
    }
    const tagTHeroCfg* record = DataConfigMgr::GetInstance()->getHeroCfg(static_cast<unsigned short>(hero.id));
    std::vector<int> skills;
    // Zero entries are empty skill places; dropping them gives the cards a list without gaps.
    for (int skill : hero.skill) {
        if (skill != 0) {
            skills.push_back(skill);
        }
    }
    const bool top = hero.star >= HeroData::kTopStar;
    // A hero at the top star cannot go higher, so the star-up button is hidden and closed to touch
    // below, while the skills button moves to x 0 and the scroll area is set to a height of 300.
    if (top) {
        if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(layout_->getWidgetByName("ScrollView_1"))) {
            scroll->setContentSize({scroll->getContentSize().width, kTopStarScrollHeight});
        }
        if (engine::ui::Widget* skillsButton = layout_->getWidgetByName("Button_4")) {
            skillsButton->setPositionX(0);
        }
    }
    if (engine::ui::Widget* starup = layout_->getWidgetByName("Button_2")) {
        starup->setVisible(!top);
        starup->setTouchEnabled(!top);
    }
    // Own values and equipment bonuses are passed as separate arguments so they are not merged
    // beforehand. A hero without a config record gets an empty description.
    fillHeroDetails(layout_, record != nullptr ? getHeroLocal(record, DATA_CONFIG_TYPE_DES) : "", scaledValues(hero),
                    equipmentBonuses(hero), skills, hero.level, hero.star);
}

void BHeroInfoLayer::showLock() {
    auto* lock = dynamic_cast<engine::ui::Button*>(layout_->getWidgetByName("Button_3"));
    if (lock == nullptr) {
        return;
    }
    // The lock is stored as an item count under kHeroLocked with the hero's seq as its key: 1 or
    // more is locked, 0 is open. toggleLock writes the same entry.
    const bool locked = PlayData::data()->getItemCountOnly(itemtype::kHeroLocked, seq_) >= 1;
    lock->loadTextureNormal(locked ? "ui/anning/bnt-suoding.png" : "ui/anning/bne-jiesuo.png",
                            engine::PictureSource::Kind::Frame);
}

// Redraws the page from the save before the hero list, since a sub-page may have changed stars,
// skills or equipment.
void BHeroInfoLayer::equipCallback() {
    initHero(seq_);
    refreshHeroList();
}

void BHeroInfoLayer::refreshHeroName() {
    const HeroData hero = PlayData::data()->getHero(seq_);
    // Only the name line is written again, as grade, dash, name; the cells and skill cards do not
    // depend on the name.
    setLabelText(layout_, "Label_1", formatText("%s-%s", getHeroLevelDes(hero.level), getHeroName(seq_).c_str()));
    refreshHeroList();
}

void BHeroInfoLayer::refreshHeroList() {
    if (HeroListLayer* page = HeroListLayer::getOpen()) {
        page->refresh();
    }
}

// Unlocking happens at once, while locking first asks. Each path writes the count before showLock,
// which reads it back to choose the picture.
void BHeroInfoLayer::toggleLock() {
    PlayData* player = PlayData::data();
    if (player->getItemCountOnly(itemtype::kHeroLocked, seq_) >= 1) {
        player->setItemCount(itemtype::kHeroLocked, seq_, 0);
        showLock();
        showStringCenter(localLanguage(kTextUnlocked));
        refreshHeroList();
        return;
    }
    // Runs only on confirmation, after toggleLock has returned, and uses seq_ as it is at that
    // time. The question is a child of this page, so it goes away together with it.
    TipLayer* ask = TipLayer::create(localLanguage(kTextLockAsk), TargetAction(this, [this](engine::Ref*) {
                                         PlayData::data()->setItemCount(itemtype::kHeroLocked, seq_, 1);
                                         showLock();
                                         showStringCenter(localLanguage(kTextLocked));
                                         refreshHeroList();
                                     }));
    if (ask != nullptr) {
        addChild(ask, kTipDepth);
    }
}

void BHeroInfoLayer::openSlot(int slot) {
    PlayData* player = PlayData::data();
    // Refused only when the slot is empty and no piece for it is owned. With a piece worn the page
    // opens even if there is no other to swap in.
    if (player->getHeroEquipSeq(seq_, slot) == 0 && !player->hasEquip(slot)) {
        showStringCenter(formatText(localLanguage(kTextNoPiece), getEquipPlaceName(slot)).c_str());
        return;
    }
    EquipLayer* page = EquipLayer::create();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (page == nullptr || scene == nullptr) {
        return;
    }
    // The callback and the slot are set before the page joins the scene, so it is ready when it
    // appears.
    page->setCallback(TargetAction(this, &BHeroInfoLayer::equipCallback));
    page->setType(seq_, slot);
    scene->addChild(page, kEquipDepth);
}

// Dispatches by widget name, so these strings must match the names bound in init; an unlisted name
// does nothing.
void BHeroInfoLayer::touchTarget(engine::ui::Widget* sender) {
    const std::string& name = sender->getName();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (name == "Button_2") {
        if (StarupLayer* page = StarupLayer::create(); page != nullptr && scene != nullptr) {
            page->setCallback(TargetAction(this, &BHeroInfoLayer::equipCallback));
            scene->addChild(page, kPageDepth);
            page->setSeq(seq_);
        }
    } else if (name == "Button_3") {
        toggleLock();
    } else if (name == "Button_4") {
        // The skills page stays closed until every skill map is open; until then the tap only
        // shows a message.
        if (!skillMapsOpen()) {
            showStringCenter(localLanguage(kTextSkillsClosed));
            return;
        }
        if (SkillLayer* page = SkillLayer::create(); page != nullptr && scene != nullptr) {
            page->setCallback(TargetAction(this, &BHeroInfoLayer::equipCallback));
            scene->addChild(page, kPageDepth);
            page->setSeq(seq_);
        }
    } else if (name == "Button_5") {
        if (ChangeNameLayer* page = ChangeNameLayer::create()) {
            page->setSeq(seq_);
            page->setCallback(TargetAction(this, &BHeroInfoLayer::refreshHeroName));
            // Unlike the other pages, this one is a child of the information page: its depth
            // counts among this page's children, and it is removed along with the page.
            addChild(page, kRenameDepth);
        }
    } else if (name.rfind("ImageView_equip", 0) == 0) {
        // Cuts off the 15 characters of the prefix and reads the rest as the slot:
        // "ImageView_equip3" gives 3. std::stoi throws when no number follows, so a widget bound
        // with this prefix needs one.
        openSlot(std::stoi(name.substr(std::string("ImageView_equip").size())));
    }
}
