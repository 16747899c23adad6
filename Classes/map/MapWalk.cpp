// The party walking: walk orders, facings, the 10 Hz step check, stamina and the way home.
#include <cmath>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "map/CloudScene.h"
#include "map/Facing.h"
#include "map/MapGeometry.h"
#include "map/MapLayer.h"
#include "map/MapToolbarHooks.h"
#include "map/Stamina.h"
#include "map/WalkerAnimation.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Animations.h"
#include "ui/GameSound.h"
#include "ui/StockCheck.h"
#include "ui/TipLayer.h"

namespace {

constexpr int kPartyDepth = 999;
constexpr int kPopupDepth = 999;
constexpr int kWalkActionTag = 7001;
constexpr int kPartyHero = 1;
constexpr int kShadowOpacity = 150;
constexpr int kFootstepEvery = 3;
constexpr int kFootstepWrap = 10000;
constexpr int kReturnWithScrollText = 238;
constexpr int kReturnBuyingScrollText = 239;
constexpr int kReturnNoGemsText = 240;
constexpr int kDeathText = 246;
constexpr int kToolbarStamina = 6;
const engine::Vec2 kPartyAnchor(0.5f, 0.3f);
const engine::Vec2 kBlockedNoticeAt(375, 767);

}  // namespace

void MapLayer::createCursorSprite() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("data/texiao/movecursor.plist");
    cursor_ = engine::Sprite::createWithSpriteFrameName("movecursor1.png");
    cursor_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (engine::Animate* spin = getAnimateWithPlist("movecursor%d.png", 1, 6, 1.0f, false)) {
        cursor_->runAction(engine::RepeatForever::create(spin));
    }
    cursor_->setVisible(false);
    addChild(cursor_, kPartyDepth);
}

void MapLayer::setCursorIsVisible(bool visible) {
    cursor_->setVisible(visible);
}

// Places the party where it last stood if both saved coordinates are at least 1, otherwise at the
// given start. The cleared value -1 written by forgetPartyPosition fails that test, so an ended
// expedition begins at the start again.
void MapLayer::initSelfIcon(const engine::Vec2& start) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("data/heroes/hero1.plist");
    self_ = engine::Sprite::createWithSpriteFrameName("heroes/1/stay_1/1.png");
    self_->setAnchorPoint(kPartyAnchor);
    PlayData* player = PlayData::data();
    const int savedX = player->getMacrosCount(counter::kPartyX);
    const int savedY = player->getMacrosCount(counter::kPartyY);
    if (savedX >= 1 && savedY >= 1) {
        self_->setPosition(static_cast<float>(savedX), static_cast<float>(savedY));
    } else {
        self_->setPosition(start);
        // Set only for a fresh start; checkCollide turns it true once a step ends clear of every
        // object.
        leftStartPortal_ = false;
    }
    // The first step check measures from here, so placing the party does not count as walked
    // distance.
    lastPosition_ = self_->getPosition();
    addChild(self_, kPartyDepth);
    facing_ = 0;
    selfChangeDir(false, facing::kEast);
    centreOnParty();
    scheduleUpdate();
}

// Starts a new cycle only when the facing or the walking state changes, so repeated orders in one
// direction leave the running animation alone.
void MapLayer::selfChangeDir(bool walking, int newFacing) {
    if (newFacing == facing_ && walking == walkingCycle_) {
        return;
    }
    facing_ = newFacing;
    walkingCycle_ = walking;
    runWalkerCycle(self_, kPartyHero, walking, newFacing);
}

bool MapLayer::isWalking() const {
    return walking_;
}

// Turns a touch into a walk order: the point is converted to map coordinates, clamped to the map
// and probed for blocks before anything changes. A refused order therefore leaves a walk already
// under way untouched.
void MapLayer::selfMove(const engine::Vec2& screenPoint) {
    const engine::Vec2 target = map_geometry::clampToMap(convertToNodeSpace(screenPoint), static_cast<float>(mapWidth_),
                                                         static_cast<float>(mapHeight_));
    if (!canWalkToPoint(target)) {
        showBlockedNotice();
        return;
    }
    cursor_->setPosition(target);
    setCursorIsVisible(true);
    // An earlier walk must stop first, or two MoveTo actions would drive the sprite at once.
    self_->stopActionByTag(kWalkActionTag);
    walking_ = true;
    selfChangeDir(true, facing::between(self_->getPosition(), target));
    // Duration grows with distance, which keeps the walking speed the same for near and far
    // targets.
    const float seconds = self_->getPosition().distance(target) / kWalkSpeed;
    engine::Action* walk = engine::Sequence::create({
        engine::MoveTo::create(seconds, target),
        engine::CallFunc::create([this] { moveFinish(); }, this),
    });
    walk->setTag(kWalkActionTag);
    self_->runAction(walk);
}

// The notice hangs on the running scene rather than on the map, so it stays at a fixed place on
// screen, and it removes itself after its one-second fade.
void MapLayer::showBlockedNotice() {
    playSoundEffect("ms/zudang.mp3");
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return;
    }
    engine::Sprite* notice = engine::Sprite::createWithSpriteFrameName("ui/anning/zudang.png");
    notice->setPosition(kBlockedNoticeAt);
    scene->addChild(notice, 9999);
    notice->runAction(engine::Sequence::create({engine::FadeOut::create(1.0f), engine::RemoveSelf::create()}));
}

bool MapLayer::isInBlock(const engine::Vec2& mapPoint) const {
    for (const engine::Vec2& block : blockPoints_) {
        if (map_geometry::inBlock(block, mapPoint)) {
            return true;
        }
    }
    return false;
}

// The probe depends on where the party stands as well as on the target, so the answer can change
// during a walk; checkCollide asks again for that reason.
bool MapLayer::canWalkToPoint(const engine::Vec2& mapPoint) const {
    return !isInBlock(map_geometry::walkProbe(self_->getPosition(), mapPoint));
}

// Ends a walk both on arrival and midway, when a block, death, a fight or the return offer
// interrupts it. Stopping the action by tag matters in the midway cases, where MoveTo would
// otherwise carry on. The facing is kept.
void MapLayer::moveFinish() {
    setCursorIsVisible(false);
    self_->stopActionByTag(kWalkActionTag);
    walking_ = false;
    selfChangeDir(false, facing_);
    setTouchEnabled(true);
}

// Runs the consequences of walking, one step at a time. Distance gathers until it reaches
// stamina::kStepPixels; then the step costs stamina, opens fog, sets the shadow and looks for an
// enemy, an object or an encounter, in that order. The first of these that claims the step
// returns, so an encounter is counted only on a step that met nothing else.
void MapLayer::checkCollide() {
    if (!walking_) {
        return;
    }
    if (!canWalkToPoint(cursor_->getPosition())) {
        moveFinish();
        return;
    }
    const engine::Vec2 position = self_->getPosition();
    walkedDistance_ += static_cast<int>(lastPosition_.distance(position));
    lastPosition_ = position;
    if (walkedDistance_ < stamina::kStepPixels) {
        return;
    }
    playFootStep();
    // The remainder carries over to the next step: 40 gathered pixels pay for one step of 32 and
    // leave 8. One call takes at most one step.
    walkedDistance_ -= stamina::kStepPixels;
    // True means the party died and die() has already stopped the walk, so nothing more of this
    // step may happen.
    if (useOneTili()) {
        return;
    }
    openFog();
    // Written on every step in both cases, so leaving a shadow restores full opacity.
    self_->setOpacity(isSelfInShadow() ? kShadowOpacity : 255);
    if (mapId_ == kPowerMap && enemyInReach()) {
        attackMonster(true);
        moveFinish();
        return;
    }
    for (const auto& [key, object] : objects_) {
        if (map_geometry::inObject(engine::Vec2(static_cast<float>(key.first), static_cast<float>(key.second)),
                                   position)) {
            // The key is stored before the handler runs, and the return below leaves the loop
            // right after it, so the iteration never continues over objects_ after a handler has
            // run.
            touchedObject_ = key;
            if (mapId_ == kActivityMap || objectJustHandled_) {
                huodongMapCheckCollide();
            } else {
                twoSpriteCheckCollide();
            }
            return;
        }
    }
    // Reached only when the step touched no object. While the party still stands within one, the
    // flag stays as it was.
    objectJustHandled_ = false;
    leftStartPortal_ = true;
    if (mapId_ != kActivityMap) {
        countEncounterStep();
    }
}

// Sounds on steps 3, 6, 9 and so on; the counter restarts at 0 once it passes 10000.
void MapLayer::playFootStep() {
    ++footsteps_;
    if (footsteps_ % kFootstepEvery == 0) {
        playSoundEffect("ms/footstep.mp3");
    }
    if (footsteps_ > kFootstepWrap) {
        footsteps_ = 0;
    }
}

bool MapLayer::isSelfInShadow() const {
    for (const engine::Vec2& shadow : shadowPoints_) {
        if (map_geometry::inShadow(shadow, self_->getPosition())) {
            return true;
        }
    }
    return false;
}

void MapLayer::openFog() {
    cloud_->setMapOpen(self_->getPosition());
}

// Does nothing without a toolbar or a registered hook, so the map also works before either is set.
void MapLayer::refreshToolbar(int what) {
    MapToolbarHooks& hooks = mapToolbarHooks();
    if (toolbar_ != nullptr && hooks.refresh) {
        hooks.refresh(toolbar_, what);
    }
}

void MapLayer::showToolbarBottom(bool shown) {
    MapToolbarHooks& hooks = mapToolbarHooks();
    if (toolbar_ != nullptr && hooks.showBottom) {
        hooks.showBottom(toolbar_, shown);
    }
}

// Takes one step of stamina, saves the points and shows them. Returns true only on death. From 3
// steps the count falls to 2, which stops the walk and offers the return, yet gives false, so
// checkCollide still finishes the step.
bool MapLayer::useOneTili() {
    steps_ = stamina::afterStep(steps_);
    // steps_ is the running count and the saved points are derived from it, because points are
    // truncated: at a step cost of 150, 3 steps become 4 points, which would convert back to only
    // 2 steps.
    PlayData::data()->setMacros(counter::kStamina, stamina::pointsOf(steps_, stepCost_));
    refreshToolbar(kToolbarStamina);
    switch (stamina::outcomeOf(steps_)) {
        case stamina::Outcome::Died: die(); return true;
        case stamina::Outcome::OfferReturn:
            moveFinish();
            offerReturn();
            return false;
        case stamina::Outcome::WalkOn: return false;
    }
    return false;
}

// Picks the cheapest way home the stock allows: a scroll already owned, then gems for its price,
// then the gem shop. The matching action runs from the tip, so nothing is spent here.
void MapLayer::offerReturn() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return;
    }
    TipLayer* tip = nullptr;
    const int price = returnScrollPrice();
    if (itemCountCheck(itemtype::kGoods, goods::kReturnScroll, 1)) {
        tip = TipLayer::create(formatText(localLanguage(kReturnWithScrollText), steps_).c_str(),
                               TargetAction(this, &MapLayer::useTpAndReturn));
    } else if (itemCountCheck(itemtype::kGoods, goods::kGems, price)) {
        tip = TipLayer::create(formatText(localLanguage(kReturnBuyingScrollText), price, steps_).c_str(),
                               TargetAction(this, &MapLayer::buyTpAndReturn));
    } else {
        tip = TipLayer::create(formatText(localLanguage(kReturnNoGemsText), steps_).c_str(),
                               TargetAction(this, &MapLayer::showBuyGem));
    }
    scene->addChild(tip, kPopupDepth);
}

void MapLayer::die() {
    PlayData* player = PlayData::data();
    // The team's death and the cleared position share one transaction, so they are saved together.
    player->transact([&] {
        player->teamDie();
        forgetPartyPosition();
        return true;
    });
    moveFinish();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return;
    }
    TipLayer* tip = TipLayer::create(localLanguage(kDeathText), TargetAction(this, &MapLayer::returnCity));
    // With no cancel, the way on from this tip is its action, returnCity.
    tip->setNoCancel();
    scene->addChild(tip, kPopupDepth);
}

int MapLayer::returnScrollPrice() {
    const tagTItemCfg* scroll = DataConfigMgr::GetInstance()->getItemCfg(goods::kReturnScroll);
    return scroll != nullptr ? scroll->gemPrice : 0;
}

// The scroll is spent in the same transaction that ends the expedition, and the scene changes only
// afterwards.
void MapLayer::useTpAndReturn() {
    PlayData* player = PlayData::data();
    player->transact([&] {
        player->addItem(itemtype::kGoods, goods::kReturnScroll, -1);
        endExpedition();
        return true;
    });
    returnCity();
}

// Pays the scroll's price in gems and returns at once; no scroll passes through the stock.
void MapLayer::buyTpAndReturn() {
    PlayData* player = PlayData::data();
    player->transact([&] {
        player->addItem(itemtype::kGoods, goods::kGems, -returnScrollPrice(), "回城");
        endExpedition();
        return true;
    });
    returnCity();
}

// The return that costs neither a scroll nor gems.
void MapLayer::ownAdventureItemAndReturn() {
    PlayData::data()->transact([&] {
        endExpedition();
        return true;
    });
    returnCity();
}

// Opens no transaction itself: the three return paths call it inside theirs. Death does not come
// through here and only forgets the position.
void MapLayer::endExpedition() {
    forgetPartyPosition();
    PlayData::data()->giveItemToCangku();
}

void MapLayer::forgetPartyPosition() {
    PlayData* player = PlayData::data();
    player->setMacros(counter::kPartyX, -1);
    player->setMacros(counter::kPartyY, -1);
}
