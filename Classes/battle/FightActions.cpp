// Drawing the actions: walks, attacks with their sparks, projectiles, area blows and the wall.
#include <cmath>

#include "battle/FightLayer.h"
#include "battle/StackView.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "ui/Animations.h"
#include "ui/GameSound.h"

namespace {

constexpr float kWalkSeconds = 0.2f;
// walkTo stops only the action with this tag, so a new walk replaces the one under way and leaves
// actions with other tags on the sprite running.
constexpr int kWalkTag = 7002;
constexpr int kBulletDepth = 999;
constexpr const char* kAreaSheet = "data/texiao/qungong15.plist";

// Null when the table has no record for the troop. The three helpers below turn that into 0, so
// drawing goes on with image 0 and no body size.
const tagTBingzhongCfg* troopOf(const CreatureInfo& stack) {
    return DataConfigMgr::GetInstance()->getBingzhongCfg(stack.troop);
}

int imageOf(const CreatureInfo& stack) {
    const tagTBingzhongCfg* cfg = troopOf(stack);
    return cfg != nullptr ? int(cfg->imageId) : 0;
}

float bodyWidthOf(const CreatureInfo& stack) {
    const tagTBingzhongCfg* cfg = troopOf(stack);
    return cfg != nullptr ? float(cfg->bodyWidth) : 0;
}

float headHeightOf(const CreatureInfo& stack) {
    const tagTBingzhongCfg* cfg = troopOf(stack);
    return cfg != nullptr ? float(cfg->headHeight) : 0;
}

// The side's forward direction along x: 1 for the player's stacks, -1 for the enemy's. Multiplying
// an x offset by it mirrors the offset for the other side.
float directionOf(const CreatureInfo& stack) {
    return stack.isEnemy() ? -1.0f : 1.0f;
}

// Moves the sprite only. stack.position is left as it was, which is what lets stackWalksHome use
// it as the way back.
void walkTo(CreatureInfo& stack, const engine::Vec2& destination) {
    if (stack.sprite == nullptr) {
        return;
    }
    stack.sprite->stopActionByTag(kWalkTag);
    engine::Action* walk = engine::MoveTo::create(kWalkSeconds, destination);
    walk->setTag(kWalkTag);
    stack.sprite->runAction(walk);
}

// An effect animation of the area sheet that removes itself.
void playAreaEffect(engine::Node* parent, const engine::Vec2& point, int from, int to, float seconds, float scale,
                    int depth) {
    // The sheet has to be in the frame cache before an animation can be built from its frame
    // names.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAreaSheet);
    engine::Animate* animate = getAnimateWithPlist("texiao/qungong15/%d.png", from, to, seconds, false);
    if (animate == nullptr) {
        return;
    }
    auto* effect = engine::Sprite::create();
    effect->setPosition(point);
    effect->setRotation(90);
    effect->setScale(scale);
    parent->addChild(effect, depth);
    effect->runAction(engine::Sequence::create({animate, engine::RemoveSelf::create()}));
}

}  // namespace

// The stack stops short of its target by half of both widths plus 50. With widths 100 and 80 the
// gap is 50 + 40 + 50 = 140, so for a target at x 500 a player stack stops at 360 and an enemy
// stack at 640. Without a target it goes to a fixed point above the background's foot.
void FightLayer::stackWalks(CreatureInfo& stack, const CreatureInfo* aimed) {
    engine::Vec2 destination(280, backgroundY_ + 360);
    if (aimed != nullptr) {
        float gap = bodyWidthOf(stack) / 2 + bodyWidthOf(*aimed) / 2 + 50;
        destination = engine::Vec2(aimed->position.x - gap * directionOf(stack), aimed->position.y);
    }
    stack_view::playState(stack, imageOf(stack), CreatureInfo::kWalking);
    walkTo(stack, destination);
}

void FightLayer::stackAttacks(CreatureInfo& stack, bool spark, bool bossArea) {
    stack_view::playState(stack, imageOf(stack), CreatureInfo::kAttacking);
    if (spark && stack.sprite != nullptr) {
        engine::Animate* animate = getAnimateWithPlist("texiao/gongji/%d.png", 1, 7, 0.5f, false);
        if (animate != nullptr) {
            auto* sparkSprite = engine::Sprite::create();
            // The spark is a child of the layer, so it takes the sprite's present place rather
            // than stack.position. For width 100 and head height 120 the offset is (110, 96), or
            // (-110, 96) for an enemy.
            sparkSprite->setPosition(
                stack.sprite->getPosition() +
                engine::Vec2(1.1f * bodyWidthOf(stack) * directionOf(stack), 0.8f * headHeightOf(stack)));
            // Hidden during the 0.2 s delay; the sequence shows it just before the animation
            // starts and removes it afterwards.
            sparkSprite->setVisible(false);
            addChild(sparkSprite, stack.sprite->getLocalZOrder() + 1);
            sparkSprite->runAction(
                engine::Sequence::create({engine::DelayTime::create(0.2f),
                                          engine::CallFuncN::create([](engine::Node* node) { node->setVisible(true); }),
                                          animate, engine::RemoveSelf::create()}));
        }
    }
    if (bossArea) {
        playAreaEffect(this, engine::Vec2(230, 800), 1, 18, 1.0f, 3, stack_view::kNumberDepth - 1);
    }
}

void FightLayer::stackWalksHome(CreatureInfo& stack) {
    stack_view::playState(stack, imageOf(stack), CreatureInfo::kWalking);
    stack_view::faceHome(stack);
    // Home is stack.position, untouched by the walk out. The turn made by faceHome lasts until
    // stackRests faces the stack forward again.
    walkTo(stack, stack.position);
}

void FightLayer::stackRests(CreatureInfo& stack) {
    stack_view::playState(stack, imageOf(stack), CreatureInfo::kIdle);
    stack_view::faceForward(stack);
}

// Same idle state as stackRests, but the facing is left alone.
void FightLayer::stackRecovers(CreatureInfo& stack) {
    stack_view::playState(stack, imageOf(stack), CreatureInfo::kIdle);
}

void FightLayer::stackShoots(CreatureInfo& stack) {
    stack_view::playState(stack, imageOf(stack), CreatureInfo::kAttacking);
    playSoundEffect("ms/yuanchenggongji.mp3");
}

void FightLayer::stackShotDone(CreatureInfo& stack) {
    stack_view::playState(stack, imageOf(stack), CreatureInfo::kIdle);
}

// Asks the frame cache, so the answer is true only once the sheet holding the troop's bullet frame
// has been loaded.
bool FightLayer::hasProjectile(const CreatureInfo& stack) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
               engine::formatString("guaiwu/%d/zidan.png", imageOf(stack))) != nullptr;
}

// The bullet goes from the shooter's front edge to the target's near edge, at 65% of each head
// height. A player shooter at (100, 500), width 100 and head height 120, fires from (150, 578).
// Without a bullet frame nothing is drawn.
void FightLayer::bulletFlies(const CreatureInfo& from, const CreatureInfo& to, float seconds) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
        engine::formatString("guaiwu/%d/zidan.png", imageOf(from)));
    if (frame == nullptr) {
        return;
    }
    float direction = directionOf(from);
    engine::Vec2 start = from.position + engine::Vec2(direction * bodyWidthOf(from) / 2, 0.65f * headHeightOf(from));
    engine::Vec2 end = to.position + engine::Vec2(-direction * bodyWidthOf(to) / 2, 0.65f * headHeightOf(to));
    auto* bullet = engine::Sprite::createWithSpriteFrame(frame);
    bullet->setPosition(start);
    float dx = end.x - start.x;
    float dy = end.y - start.y;
    // Sprite rotation runs clockwise in degrees while atan is counterclockwise in radians, hence
    // the minus sign: dx 100 and dy 100 give -45. The test on dx avoids a division by zero.
    bullet->setRotation(dx != 0 ? -std::atan(dy / dx) * 180.0f / float(M_PI) : 0);
    addChild(bullet, kBulletDepth);
    bullet->runAction(engine::Sequence::create({engine::MoveTo::create(seconds, end), engine::RemoveSelf::create()}));
}

void FightLayer::blowSounds() {
    playSoundEffect("ms/jinzhangongji.mp3");
}

void FightLayer::wallHit(int health, int maxHealth) {
    if (wallFill_ != nullptr) {
        // The casts keep the fraction, which integer division would lose: 30 of 120 gives 0.25.
        // maxHealth must be above 0.
        wallFill_->setScaleX(float(health) / float(maxHealth));
    }
}

void FightLayer::wallDown() {
    removeChildByTag(kWallTag);
    // The fill sat under the removed holder, so the pointer has to be cleared; wallHit relies on
    // null to know there is no bar.
    wallFill_ = nullptr;
}

void FightLayer::areaBlow(const CreatureInfo& attacker) {
    engine::Vec2 offset(150 * directionOf(attacker), 60);
    // The blow starts from where the sprite stands now, as the attacker may have left its home
    // position; that position is used only when there is no sprite.
    playAreaEffect(this,
                   attacker.sprite != nullptr ? attacker.sprite->getPosition() + offset : attacker.position + offset,
                   10, 18, 0.9f, 2, stack_view::kNumberDepth - 1);
}
