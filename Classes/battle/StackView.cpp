/*
 * Draws a battle stack and plays its changes: states, facing, health bars, count, damage numbers
 * and hit flashes. drawStack must come first, as it creates the nodes and stores pointers to them
 * in the CreatureInfo; the later functions work through those pointers and do nothing when the one
 * they test is null. Bars and labels are children of the sprite and take on its scale and
 * mirroring, while numbers and flashes are added to the given parent and stay free of both.
 */
#include "battle/StackView.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/TableRecords.h"
#include "data/TableTexts.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/Animations.h"

namespace stack_view {

namespace {

constexpr int kFlashDepth = 99999;
constexpr float kBarRise = 20;
constexpr float kCountRise = 20;
constexpr int kNameTag = 7002;
constexpr float kNameDrop = 12;  // below the feet

struct StateAnimation {
    const char* folder;
    int frames;
    float seconds;
    bool loops;
};

// Folder, frame count, duration and looping for a state. Any state not listed is shown as idle.
StateAnimation animationOf(int state) {
    switch (state) {
        case CreatureInfo::kWalking: return {"xingzou", 6, 1.0f, true};
        case CreatureInfo::kAttacking: return {"gongji", 6, 1.0f, false};
        case CreatureInfo::kBeingHit: return {"shouji", 2, 0.3f, false};
        case CreatureInfo::kDying: return {"siwang", 6, 1.0f, false};
        default: return {"daiji", 4, 1.0f, true};
    }
}

// The stack's facing: x scale of its sprite when it looks toward the enemy.
float forwardScaleX(const CreatureInfo& stack) {
    if (stack.isBoss()) {
        // Bosses are drawn mirrored and at double size, so the sign and the size are both in this
        // value.
        return -2;
    }
    return stack.isEnemy() ? -1 : 1;
}

// The count and the name read upright, whichever way the sprite faces.
void turnLabels(const CreatureInfo& stack) {
    if (stack.sprite == nullptr) {
        return;
    }
    const float sx = stack.sprite->getScaleX();
    const float sy = stack.sprite->getScaleY();
    for (engine::Node* label : {static_cast<engine::Node*>(stack.countLabel), stack.sprite->getChildByTag(kNameTag)}) {
        if (label != nullptr) {
            // The inverse scale cancels the one inherited from the sprite: for a boss at (-2, 2)
            // the label gets (-0.5, 0.5), and the product is 1 on both axes. It has to be redone
            // after every change of the sprite's scale.
            label->setScale(1.0f / sx, 1.0f / sy);
        }
    }
}

}  // namespace

// Reads the same table as playState, so waits timed with it match the animation. For a looping
// state it is the length of one round.
float stateSeconds(int state) {
    return animationOf(state).seconds;
}

void drawStack(CreatureInfo& stack, const tagTBingzhongCfg& troop, engine::Node* parent) {
    int image = troop.imageId;
    auto* sprite = engine::Sprite::createWithSpriteFrameName(engine::formatString("guaiwu/%d/daiji/1.png", image));
    engine::Size size = sprite->getContentSize();
    float anchorX = troop.anchorX;
    float anchorY = troop.anchorY;
    float headHeight = troop.headHeight;
    // The troop record gives the anchor in picture points, while the engine wants a fraction: 60
    // in a picture 120 wide becomes 0.5. An empty picture falls back to the middle of the bottom
    // edge instead of dividing by zero.
    sprite->setAnchorPoint(
        engine::Vec2(size.width > 0 ? anchorX / size.width : 0.5f, size.height > 0 ? anchorY / size.height : 0));
    sprite->setPosition(stack.position);
    sprite->setTag(stack.seq);
    if (stack.isBoss()) {
        sprite->setScale(-2, 2);
    } else if (stack.isEnemy()) {
        sprite->setScale(-1, 1);
    }
    // Stacks lower on the screen are drawn in front: y 577 gives depth 757, y 802 gives 532.
    parent->addChild(sprite, int(1334 - stack.position.y), stack.seq);
    stack.sprite = sprite;

    // Children are placed from the sprite's lower left corner in unscaled points, so the distance
    // above the feet starts from the anchor.
    engine::Vec2 barPoint = sprite->getAnchorPointInPoints() + engine::Vec2(0, headHeight + kBarRise);
    auto* frame = engine::Sprite::createWithSpriteFrameName("ui/kuangti/xuetiao4.png");
    frame->setPosition(barPoint);
    sprite->addChild(frame);
    engine::Size frameSize = frame->getContentSize();
    auto* delayed = engine::Sprite::createWithSpriteFrameName("ui/kuangti/xuetiao2.png");
    auto* fill = engine::Sprite::createWithSpriteFrameName(stack.isEnemy() ? "ui/kuangti/xuetiao3.png"
                                                                           : "ui/kuangti/xuetiao1.png");
    // Both bars are anchored at their left end, so scaling x shortens them from the other end. The
    // delayed bar is added first and lies beneath the fill, where it shows while it catches up.
    for (engine::Sprite* bar : {delayed, fill}) {
        bar->setAnchorPoint(engine::Vec2(0, 0.5f));
        bar->setPosition(2, frameSize.height / 2);
        frame->addChild(bar);
    }
    stack.barFrame = frame;
    stack.fillBar = fill;
    stack.delayedBar = delayed;
    // A boss's bars start at its current health, 500 of 1000 showing half; other stacks start with
    // full bars.
    if (stack.isBoss()) {
        int maxHp = stack.getAttrMaxHp();
        float ratio = maxHp > 0 ? float(stack.hp) / float(maxHp) : 0;
        fill->setScaleX(ratio);
        delayed->setScaleX(ratio);
    }

    auto* count = engine::Label::createWithSystemFont(std::to_string(stack.count), "Helvetica", 20);
    count->setPosition(barPoint + engine::Vec2(0, kCountRise));
    sprite->addChild(count);
    stack.countLabel = count;
    auto* name = engine::Label::createWithSystemFont(getBingzhongLocal(&troop, DATA_CONFIG_TYPE_NAME), "Helvetica", 16);
    name->setPosition(sprite->getAnchorPointInPoints() - engine::Vec2(0, kNameDrop));
    sprite->addChild(name, 0, kNameTag);
    // Needs the sprite's scale and both labels in place, so it follows them.
    turnLabels(stack);
    playState(stack, image, CreatureInfo::kIdle);
}

// Replaces the running state animation. Stopping that one also drops its callback if it has not
// run yet, so a caller must not count on `done` once another state may begin. For looping states
// `done` is not called at all.
void playState(CreatureInfo& stack, int imageId, int state, std::function<void()> done) {
    if (stack.sprite == nullptr) {
        return;
    }
    stack.sprite->stopActionByTag(kAnimationTag);
    StateAnimation animation = animationOf(state);
    // The picture number's %d is joined on after formatting, so it is left for getAnimateWithPlist
    // to fill in.
    std::string format = engine::formatString("guaiwu/%d/%s/", imageId, animation.folder) + "%d.png";
    engine::Animate* animate = getAnimateWithPlist(format.c_str(), 1, animation.frames, animation.seconds, false);
    engine::Action* action = nullptr;
    if (animation.loops) {
        if (animate == nullptr) {
            return;
        }
        action = engine::RepeatForever::create(animate);
    } else {
        engine::FiniteTimeAction* timed = animate;
        if (timed == nullptr) {
            // If the pictures are missing, a pause of the same length takes their place, so `done`
            // still runs at its usual time and the fight goes on.
            timed = engine::DelayTime::create(animation.seconds);
        }
        action = done ? static_cast<engine::Action*>(
                            engine::Sequence::create({timed, engine::CallFunc::create(std::move(done))}))
                      : timed;
    }
    // The tag is what lets the next playState find and stop this action.
    action->setTag(kAnimationTag);
    stack.sprite->runAction(action);
}

void faceForward(const CreatureInfo& stack) {
    if (stack.sprite != nullptr) {
        stack.sprite->setScaleX(forwardScaleX(stack));
        turnLabels(stack);
    }
}

// The opposite of faceForward. The labels are turned after the sprite, because their scale is
// worked out from its new one.
void faceHome(const CreatureInfo& stack) {
    if (stack.sprite != nullptr) {
        stack.sprite->setScaleX(-forwardScaleX(stack));
        turnLabels(stack);
    }
}

void updateBars(CreatureInfo& stack, int maxHp) {
    if (stack.fillBar == nullptr) {
        return;
    }
    float ratio = maxHp > 0 ? float(stack.hp) / float(maxHp) : 0;
    // The fill jumps to the new value at once, and the delayed bar shrinks to it over 0.3 seconds.
    // Its earlier shrink is stopped first, or two actions would set the same scale.
    stack.fillBar->setScaleX(ratio);
    stack.delayedBar->stopAllActions();
    stack.delayedBar->runAction(engine::ScaleTo::create(0.3f, ratio, 1));
    // An empty bar disappears once the 0.3 second shrink has been seen. The pointers are cleared
    // right away, so a later call returns at the top and does not touch nodes that are about to be
    // removed.
    if (ratio < 0.0001f) {
        stack.barFrame->runAction(
            engine::Sequence::create({engine::DelayTime::create(0.3f), engine::RemoveSelf::create()}));
        stack.barFrame = nullptr;
        stack.fillBar = nullptr;
        stack.delayedBar = nullptr;
    }
}

void updateCountLabel(const CreatureInfo& stack) {
    if (stack.countLabel != nullptr) {
        stack.countLabel->setString(std::to_string(stack.count));
    }
}

void showHealthNumber(engine::Node* parent, const CreatureInfo& stack, int headHeight, int delta, bool critical) {
    if (stack.sprite == nullptr) {
        return;
    }
    engine::Label* number = nullptr;
    // A change of 0 is shown as a miss, so callers should not pass 0 for anything else.
    if (delta == 0) {
        number = engine::Label::createWithSystemFont("miss", "Helvetica", 40);
        number->setColor(engine::Color3B(166, 166, 166));
    } else if (delta < 0) {
        number = engine::Label::createWithBMFont("data/font/numbers.fnt", engine::formatString("-%d", -delta));
        number->setColor(critical ? engine::Color3B(182, 46, 46) : engine::Color3B(255, 0, 0));
    } else {
        number = engine::Label::createWithBMFont("data/font/numbers.fnt", engine::formatString("+%d", delta));
        number->setColor(engine::Color3B(255, 255, 0));
    }
    float scale = critical ? 1.2f : 1.0f;
    number->setAnchorPoint(engine::Vec2(0.5f, 0));
    number->setScale(scale);
    // The head height is in unscaled picture points, so it is multiplied by the sprite's size: 100
    // on a boss at scale 2 puts the number 206 above the feet.
    number->setPosition(stack.sprite->getPosition() +
                        engine::Vec2(0, float(headHeight) * std::fabs(stack.sprite->getScaleY()) + 6));
    parent->addChild(number, kNumberDepth);
    // The number swells and shrinks back in 0.2 seconds, then rises 100 points while fading for
    // 0.5, and removes itself after 0.7 in all. A critical one starts at 1.2 and swells to 1.44.
    number->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.1f, scale * 1.2f), engine::ScaleTo::create(0.1f, scale),
         engine::Spawn::create({engine::MoveBy::create(0.5f, engine::Vec2(0, 100)), engine::FadeOut::create(0.5f)}),
         engine::RemoveSelf::create()}));
}

void showHitFlash(engine::Node* parent, const CreatureInfo& stack, int headHeight) {
    if (stack.sprite == nullptr) {
        return;
    }
    engine::Animate* animate = getAnimateWithPlist("texiao/jizhong/%d.png", 1, 3, 0.2f, false);
    // Checked before the sprite is created, so missing pictures leave no empty node on the parent.
    if (animate == nullptr) {
        return;
    }
    auto* flash = engine::Sprite::create();
    flash->setPosition(stack.sprite->getPosition() + engine::Vec2(0, 0.8f * float(headHeight)));
    parent->addChild(flash, kFlashDepth);
    flash->runAction(engine::Sequence::create({animate, engine::RemoveSelf::create()}));
}

}  // namespace stack_view
