/*
 * Runs the choice of heroes for a fight. A tap on a list cell or a portrait changes the player
 * data first, then the portraits, the cell's mark and the leadership label are brought in line
 * with it, while a temporary copy of the portrait glides between list and position. When the
 * lineup has leadership, next() puts the soldier page beside this one and hides this one, which
 * stays alive as the page to go back to.
 */
#include "troops/HeroChooseLayerFight.h"

#include "data/LocalLanguage.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/input/Touch.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/HeroChooseList.h"
#include "heroes/HeroSkillsOverlay.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "troops/SoliderChooseLayer.h"
#include "ui/GameSound.h"
#include "ui/HeroItem.h"
#include "ui/Notices.h"
#include "ui/VisibleRect.h"

namespace {

constexpr int kTextTitle = 29;
constexpr int kTextTotalLeadership = 30;
constexpr int kTextFirstPositionLocked = 31;
constexpr int kTextLineupFull = 32;
constexpr int kTextNoFreePosition = 33;
constexpr int kTextNoLeadership = 34;

constexpr float kListX = 20;
constexpr float kListBottom = 600;
constexpr float kListTopMargin = 160;
constexpr float kListHeightBottom = 570;
constexpr float kListWidth = 750;
constexpr int kListDepth = 10;
constexpr int kGlideDepth = 30;

constexpr const char* kPlacedSound = "ms/yingxiongshangzhen.mp3";

}  // namespace

HeroChooseLayerFight* HeroChooseLayerFight::create() {
    auto* page = new HeroChooseLayerFight();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool HeroChooseLayerFight::init() {
    if (!BLayer::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    if (engine::ui::Widget* root = layout_->getRootWidget()) {
        root->setPositionY(visibleBottom());
    }
    bindTouch("Button_1");
    bindTouch("Button_2");
    // A layout lacking one of the positions makes init() fail, so create() returns nullptr and
    // callers have to check for it.
    if (!positions_.attach(this, layout_, kLayoutFile)) {
        return false;
    }
    setTitle(localLanguage(kTextTitle));
    positions_.refresh();

    const float top = visibleTop() - kListTopMargin;
    list_ = HeroChooseList::create();
    list_->setCallback([this](HeroItem* item) { heroTouched(item); });
    list_->initList({kListWidth, top - (visibleBottom() + kListHeightBottom)}, {kListX, visibleBottom() + kListBottom});
    addChild(list_, kListDepth);
    refreshLeadership();
    return true;
}

void HeroChooseLayerFight::refreshLeadership() {
    if (auto* label = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName("Label_1"))) {
        label->setString(formatText(localLanguage(kTextTotalLeadership), PlayData::data()->getTotalTongshuai()));
    }
}

engine::Vec2 HeroChooseLayerFight::cellPlace(int seq) const {
    // Without a cell for the hero, the glide starts or ends at a fixed point on the list's bottom
    // line.
    HeroItem* cell = list_->itemForHero(seq);
    if (cell == nullptr) {
        return convertToNodeSpace({375, visibleBottom() + kListBottom});
    }
    // The cell's origin passes through world space because the cell lies inside the list and the
    // copy is a child of the page.
    return convertToNodeSpace(cell->convertToWorldSpace({0, 0}));
}

void HeroChooseLayerFight::glide(int seq, const engine::Vec2& from, const engine::Vec2& to) {
    // The copy is separate from the real portrait, so refresh() can replace portraits without
    // cutting the glide short. It removes itself when the move ends, and no pointer to it is kept.
    HeroItem* copy = HeroItem::create();
    copy->setHeroSeq(seq);
    copy->setPosition(from);
    addChild(copy, kGlideDepth);
    copy->runAction(
        engine::Sequence::create({engine::MoveTo::create(kMoveSeconds, to),
                                  engine::CallFuncN::create([](engine::Node* node) { node->removeFromParent(); })}));
}

bool HeroChooseLayerFight::placeInLineup(int seq, bool showSkills) {
    PlayData* player = PlayData::data();
    // Asked first, so that a player without position 1 gets this reason and not the general one
    // about free positions.
    if (player->getItemCountOnly(itemtype::kFightPosition, 1) < 1) {
        showStringCenter(localLanguage(kTextFirstPositionLocked));
        return false;
    }
    const int position = player->getMinFightPos();
    if (position == 0) {
        // Position 6 stands for all six here, which relies on the positions being opened in order.
        // The answer only picks the text; the hero is refused in both cases.
        const bool allUnlocked =
            player->getItemCountOnly(itemtype::kFightPosition, FightPositionSlots::kPositions) >= 1;
        showStringCenter(localLanguage(allUnlocked ? kTextLineupFull : kTextNoFreePosition));
        return false;
    }
    // The start point is taken before the save, the cell and the portraits change below.
    const engine::Vec2 from = cellPlace(seq);
    player->heroPlaceInFightPos(seq, position);
    // The cell is updated in place, so the list needs no reload; a hero without a cell is simply
    // not marked.
    if (HeroItem* cell = list_->itemForHero(seq)) {
        cell->selected(true);
        cell->setStatus(HeroItem::kInLineup);
    }
    // refresh() creates the portraits anew, so the portrait of this position can be fetched only
    // after it.
    positions_.refresh();
    if (HeroItem* portrait = positions_.portrait(position)) {
        // The portrait arrives from the list cell.
        portrait->setVisible(false);
        const engine::Vec2 to = positions_.portraitPlace(position);
        glide(seq, from, to);
        // The wait equals the glide's duration of 0.3 seconds, so the portrait appears as the copy
        // vanishes. Change both together, or the hero is seen twice or not at all for a moment.
        portrait->runAction(
            engine::Sequence::create({engine::DelayTime::create(kMoveSeconds),
                                      engine::CallFuncN::create([](engine::Node* node) { node->setVisible(true); })}));
    }
    refreshLeadership();
    // A tap passes true; fill() passes false, so filling several positions opens no skill display
    // and plays no sound.
    if (showSkills) {
        showHeroSkills(seq);
        playSoundEffect(kPlacedSound);
    }
    return true;
}

void HeroChooseLayerFight::removeFromLineup(int seq) {
    PlayData* player = PlayData::data();
    // The position has to be read before the hero is set idle, as it is the starting point of the
    // glide.
    const int position = player->getHeroFightPos(seq);
    if (position >= 1 && position <= FightPositionSlots::kPositions) {
        // Both ends are worked out before refresh(). A hero whose position is outside 1 to 6 gets
        // no glide, but the rest of the removal still runs.
        glide(seq, positions_.portraitPlace(position), cellPlace(seq));
    }
    player->heroPlaceInZhushouPos(seq, kStayIdle);
    // The whole party is disbanded whichever hero leaves, so the soldiers have to be chosen again
    // afterwards.
    player->disbandParty();
    positions_.refresh();
    if (HeroItem* cell = list_->itemForHero(seq)) {
        cell->selected(false);
        cell->setStatus(HeroItem::kIdle);
    }
    refreshLeadership();
}

void HeroChooseLayerFight::heroTouched(HeroItem* item) {
    if (item == nullptr) {
        return;
    }
    const int seq = item->getHeroSeq();
    // The save decides whether the tap adds or removes, not the mark on the cell.
    if (PlayData::data()->isHeroInFightPos(seq)) {
        removeFromLineup(seq);
    } else {
        placeInLineup(seq, true);
    }
}

bool HeroChooseLayerFight::onTouchBegan(engine::Touch* touch) {
    const int position = positions_.positionAt(touch->getLocation());
    if (position != 0) {
        if (HeroItem* portrait = positions_.portrait(position)) {
            // The hero's number is passed by value, which matters because removeFromLineup()
            // rebuilds the portraits and this one is gone when it returns.
            removeFromLineup(portrait->getHeroSeq());
        }
    } else {
        positions_.explainLockedAt(touch->getLocation());
    }
    // The base class gets the touch in either case, and its answer decides whether the touch is
    // followed further.
    return BLayer::onTouchBegan(touch);
}

void HeroChooseLayerFight::fill() {
    PlayData* player = PlayData::data();
    // Heroes are tried in list order. The free position is asked for before each one, so a lineup
    // that has just become full ends the loop without the notice placeInLineup() would show.
    for (int seq : HeroChooseList::heroOrder(0)) {
        if (player->getMinFightPos() <= 0) {
            break;
        }
        if (!player->isHeroInFightPos(seq) && !placeInLineup(seq, false)) {
            break;
        }
    }
}

void HeroChooseLayerFight::next() {
    // Soldiers march within the heroes' leadership, so with a total below 1 the next page would
    // have nothing to offer.
    if (PlayData::data()->getTotalTongshuai() < 1) {
        showStringCenter(localLanguage(kTextNoLeadership));
        return;
    }
    SoliderChooseLayer* soldiers = SoliderChooseLayer::create();
    if (soldiers == nullptr || getParent() == nullptr) {
        return;
    }
    // Being the owner makes this page the one the soldier page returns to, and the one its
    // closeBoth() removes on departure.
    soldiers->setOwner(this);
    getParent()->addChild(soldiers, SoliderChooseLayer::kDepth, SoliderChooseLayer::kTag);
    hideSelf();
}

void HeroChooseLayerFight::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_1") {
        next();
    } else if (sender->getName() == "Button_2") {
        fill();
    }
}
