/*
 * Builds a troop's looping idle sprite and hangs a text label above its head. The label is a child
 * of the sprite and is placed from its size, anchor and x scale, so the sprite must be anchored
 * and mirrored before addMonsterLabel is called.
 */
#include "map/MonsterSprites.h"

#include "data/DataConfigMgr.h"
#include "data/TableTexts.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "save/HeroAttributes.h"
#include "save/TextFormat.h"
#include "ui/Animations.h"

namespace {
constexpr int kLabelDepth = 9;
constexpr int kLabelSize = 18;
constexpr float kLabelLift = 20;
}  // namespace

engine::Sprite* createIdleMonster(const tagTBingzhongCfg& troop) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(formatText("data/guaiwu/%d.plist", troop.imageId));
    engine::Sprite* monster =
        engine::Sprite::createWithSpriteFrameName(formatText("guaiwu/%d/daiji/1.png", troop.imageId));
    const engine::Size frame = monster->getContentSize();
    // The record's anchor is in pixels and the engine wants a fraction: 60 in a frame 120 wide
    // gives 0.5. An empty frame would divide by zero.
    if (frame.width > 0 && frame.height > 0) {
        monster->setAnchorPoint(engine::Vec2(troop.anchorX / frame.width, troop.anchorY / frame.height));
    }
    // The doubled percent sign survives this formatting as %d, left for the frame number.
    const std::string cycle = formatText("guaiwu/%d/daiji/%%d.png", troop.imageId);
    if (engine::Animate* idle = getAnimateWithPlist(cycle.c_str(), 1, 4, 1.0f, false)) {
        monster->runAction(engine::RepeatForever::create(idle));
    }
    return monster;
}

void addMonsterLabel(engine::Sprite* monster, const tagTBingzhongCfg& troop, int count) {
    // The game's texts are Chinese: the band and the name are written together.
    const std::string text = formatText("%s%s", getCountDes(count), getBingzhongLocal(&troop, DATA_CONFIG_TYPE_NAME));
    engine::Label* label = engine::Label::createWithSystemFont(text, "Helvetica", kLabelSize);
    const engine::Size frame = monster->getContentSize();
    const engine::Vec2 anchor = monster->getAnchorPoint();
    label->setPosition(frame.width * anchor.x, frame.height * anchor.y + troop.headHeight + kLabelLift);
    // A sprite mirrored with -1 times a label of -1 gives 1.
    label->setScaleX(monster->getScaleX());
    monster->addChild(label, kLabelDepth);
}
