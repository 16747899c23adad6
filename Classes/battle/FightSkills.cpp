// Drawing hero skills: the cooldown rings, the hero flying out, the cast banner and its effects,
// and the buff icons.
#include <algorithm>
#include <cmath>

#include "battle/FightLayer.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "data/TableTexts.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "heroes/HeroNames.h"
#include "save/TextFormat.h"
#include "ui/Animations.h"
#include "ui/GameSound.h"
#include "ui/VisibleRect.h"

namespace {

// Shows what the hero skills do without deciding any of it. A cast first brings the hero's picture
// on screen, then the skill's start sets the caption, plays its sound and puts effects on one
// stack, on each stack of a side or on one point for the whole side. Effects and the hero picture
// remove themselves when their actions end, while a buff icon stays until buffExpired takes it
// away by its type.
constexpr int kEffectDepthOnStack = 9;
constexpr int kEffectDepth = 1333;
constexpr int kBannerDepth = 1334;
constexpr float kBuffIconRise = 50;

// The x offset of a new buff icon by the number of other buffs the stack shows.
float buffIconOffset(int others) {
    // Icons spread out from the middle by turns: one other buff puts the new icon at -35, two at
    // 35, three at -70. With none, or more than six, it sits in the middle.
    static constexpr float kOffsets[] = {0, -35, 35, -70, 70, -105, 105};
    return others >= 1 && others <= 6 ? kOffsets[others] : 0;
}

// Builds a skill's effect, already playing and set to remove itself; the caller gives it a
// position and a parent. Returns null when the animation cannot be made.
engine::Sprite* effectSprite(const tagTHeroSkillCfg& skill) {
    // Each frame lasts 0.1 seconds, so 12 frames take 1.2 seconds. A frame count of 0 is treated
    // as 1.
    engine::Animate* animate = getAnimateWithPlist((std::string("texiao/") + skill.effectAtlas + "/%d.png").c_str(), 1,
                                                   std::max(1, int(skill.frameCount)),
                                                   0.1f * float(std::max(1, int(skill.frameCount))), false);
    if (animate == nullptr) {
        return nullptr;
    }
    auto* effect = engine::Sprite::createWithSpriteFrameName(std::string("texiao/") + skill.effectAtlas + "/1.png");
    engine::Size size = effect->getContentSize();
    int anchorX = skill.anchorX;
    int anchorY = skill.anchorY;
    // The table gives the anchor in pixels, while the sprite wants a share of its size: 60 on a
    // picture 120 wide becomes 0.5. An anchorX of 0 keeps the default anchor, whatever anchorY
    // holds.
    if (anchorX != 0 && size.width > 0 && size.height > 0) {
        effect->setAnchorPoint(engine::Vec2(float(anchorX) / size.width, float(anchorY) / size.height));
    }
    float scale = skill.effectScale;
    if (scale > 0.001f) {
        effect->setScale(scale);
    }
    effect->runAction(engine::Sequence::create({animate, engine::RemoveSelf::create()}));
    return effect;
}

}  // namespace

void FightLayer::cooldownChanged(const FightHero& hero) {
    // Hero positions count from 1, the rings from 0.
    engine::ProgressTimer* ring = cooldownRings_[hero.enemy ? 1 : 0][hero.position - 1];
    if (ring == nullptr || hero.activeSkills.empty()) {
        return;
    }
    float cooldown = skillCooldown(hero);
    // The ring shows the part still to wait: a timer of 3 in a cooldown of 12 gives 75 percent. An
    // infinite cooldown keeps it full.
    ring->setPercentage(std::isinf(cooldown) ? 100.0f : (1.0f - float(hero.skillTimer) / cooldown) * 100.0f);
}

void FightLayer::heroCasts(const FightHero& hero) {
    playSoundEffect("ms/yingxiongjineng.mp3");
    // An enemy hero's cast is only heard; the picture is for the player's heroes.
    if (hero.enemy) {
        return;
    }
    // The hero flies out while the cast gets ready.
    auto* holder = engine::Node::create();
    holder->setPosition(200, visibleTop() - 420);
    holder->setScale(0.5f);
    engine::Animate* glowFrames = getAnimateWithPlist("texiao/UI-2/%d.png", 1, 12, 1.0f, false);
    auto* glow = engine::Sprite::create();
    glow->setScale(3);
    if (glowFrames != nullptr) {
        glow->runAction(engine::RepeatForever::create(glowFrames));
    }
    holder->addChild(glow);
    auto* body = engine::Sprite::create(engine::formatString("data/npc_quanshen/%d.png", std::max(1, hero.hero.id)));
    holder->addChild(body);
    for (engine::Node* part : {static_cast<engine::Node*>(glow), static_cast<engine::Node*>(body)}) {
        part->setOpacity(0);
        part->runAction(engine::FadeIn::create(0.3f));
    }
    castLayer_->addChild(holder, kBannerDepth);
    // The picture grows for 0.3 seconds, stays for 0.5 and is then removed together with its glow
    // and body.
    holder->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.3f, 1), engine::DelayTime::create(0.5f), engine::RemoveSelf::create()}));
}

// A single target takes precedence over a side. With neither, only the caption and the sound are
// given.
void FightLayer::skillStarts(const FightHero& hero, const tagTHeroSkillCfg& skill, const CreatureInfo* single,
                             const Side* side, bool atEnemies) {
    std::string name;
    // Enemy and scripted heroes take their name from the hero table by id; the player's own are
    // looked up by seq.
    if (hero.enemy || hero.scripted) {
        const tagTHeroCfg* cfg = DataConfigMgr::GetInstance()->getHeroCfg(hero.hero.id);
        name = cfg != nullptr ? getHeroLocal(cfg, DATA_CONFIG_TYPE_NAME) : "";
    } else {
        name = getHeroName(hero.hero.seq);
    }
    if (caption_ != nullptr) {
        caption_->setString(formatText("%s: %s", name.c_str(), getHeroSkillLocal(&skill, DATA_CONFIG_TYPE_NAME)));
    }
    if (skill.sound[0] != '\0') {
        playSoundEffect(engine::formatString("ms/%s.mp3", skill.sound).c_str());
    }
    if (single != nullptr) {
        showTexiaoAtCreature(*single, skill);
    } else if (side != nullptr) {
        // One effect for the whole side goes to a fixed point, further right for the enemy side,
        // and moves up or down with the background.
        if (skill.perStack == 0) {
            showTexiaoAt(engine::Vec2(atEnemies ? 590 : 194, 388 + backgroundY_), skill);
        } else {
            for (const CreatureInfo& stack : *side) {
                showTexiaoAtCreature(stack, skill);
            }
        }
    }
}

void FightLayer::skillEnds() {
    if (caption_ != nullptr) {
        caption_->setString("");
    }
}

void FightLayer::buffApplied(CreatureInfo& stack, int type, const tagTHeroSkillCfg* skill) {
    playSoundEffect(stack.isEnemy() ? "ms/DeBUFF.mp3" : "ms/BUFF.mp3");
    if (skill != nullptr && skill->buffIcon[0] != '\0' && stack.barFrame != nullptr && stack.sprite != nullptr) {
        // A buff given again replaces its icon. The buff type serves as the child tag, so a stack
        // has one icon for each type.
        stack.sprite->removeChildByTag(type);
        int others = 0;
        for (int t = 0; t < attrtype::kCount; ++t) {
            // The stack's buff of this same type is left out, so renewing it does not push its own
            // icon aside.
            others += t != type && stack.buff[t] != 0 ? 1 : 0;
        }
        auto* icon = engine::Sprite::create(engine::formatString("data/texiao/BUFF/%s.jpg", skill->buffIcon));
        engine::Vec2 bar = stack.barFrame->getPosition();
        icon->setPosition(bar.x + buffIconOffset(others), bar.y + kBuffIconRise);
        stack.sprite->addChild(icon, 1, type);
    }
}

void FightLayer::buffExpired(CreatureInfo& stack, int type) {
    if (stack.sprite != nullptr) {
        stack.sprite->removeChildByTag(type);
    }
}

void FightLayer::showTexiaoAtCreature(const CreatureInfo& stack, const tagTHeroSkillCfg& skill) {
    if (stack.sprite == nullptr) {
        return;
    }
    if (engine::Sprite* effect = effectSprite(skill)) {
        // A child is placed from the sprite's lower left corner, so the anchor in points puts the
        // effect exactly where the stack stands. Being a child, it also follows the stack when it
        // walks.
        effect->setPosition(stack.sprite->getAnchorPointInPoints());
        stack.sprite->addChild(effect, kEffectDepthOnStack);
    }
}

void FightLayer::showTexiaoAt(const engine::Vec2& point, const tagTHeroSkillCfg& skill) {
    if (engine::Sprite* effect = effectSprite(skill)) {
        effect->setPosition(point);
        addChild(effect, kEffectDepth);
    }
}
