// Hero skills in battle: the timers, the cast banner, targets, effects, and what a skill does to
// a stack (damage, heal, buffs and their expiry, passives).
#include <algorithm>
#include <cmath>

#include "battle/BattleLog.h"
#include "battle/DamageRules.h"
#include "battle/FightHero.h"
#include "battle/FightLayer.h"
#include "battle/StackView.h"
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

constexpr int kTargetOneOpposing = 1;
constexpr int kTargetOpposingSide = 2;
constexpr int kTargetOneOwn = 3;
constexpr int kTargetOwnSide = 4;
constexpr int kEffectDepthOnStack = 9;
constexpr int kEffectDepth = 1333;
constexpr int kBannerDepth = 1334;
constexpr float kBuffIconRise = 50;
constexpr int kBattleSkill = 2;
constexpr int kBossDelaySkill = 84;
constexpr float kBossDelaySeconds = 3;

const tagTHeroSkillCfg* skillCfg(int id) {
    return DataConfigMgr::GetInstance()->getHeroSkillCfg(id);
}

SkillCaster casterOf(const FightHero& hero) {
    return SkillCaster{hero.hero.level, starMultiplier(hero.hero.star)};
}

float cooldownOf(const tagTHeroSkillCfg* skill) {
    float frequency = skill != nullptr ? skill->frequency : 0;
    return frequency > 0 ? 10000.0f / frequency : INFINITY;
}

// The x offset of a new buff icon by the number of other buffs the stack shows.
float buffIconOffset(int others) {
    static constexpr float kOffsets[] = {0, -35, 35, -70, 70, -105, 105};
    return others >= 1 && others <= 6 ? kOffsets[others] : 0;
}

engine::Sprite* effectSprite(const tagTHeroSkillCfg& skill) {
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

void FightLayer::heroAct(float dt) {
    for (int side = 0; side < 2; ++side) {
        if (side == 1 && !enemyHeroEnabled_) {
            break;
        }
        for (FightHero& hero : heroes_[side]) {
            if (hero.isEmpty() || hero.activeSkills.empty()) {
                continue;
            }
            hero.skillTimer += int(dt * 1000);
            float cooldown = cooldownOf(skillCfg(hero.activeSkills[size_t(hero.nextSkill)]));
            if (float(hero.skillTimer) >= cooldown && caster_ == nullptr) {
                caster_ = &hero;
                playSoundEffect("ms/yingxiongjineng.mp3");
                hero.skillTimer = 0;
                if (hero.enemy) {
                    skillStart(hero);
                } else {
                    heroFlyOut(hero);
                }
            }
            updateCooldownRing(hero);
        }
    }
}

void FightLayer::updateCooldownRing(const FightHero& hero) {
    engine::ProgressTimer* ring = cooldownRings_[hero.enemy ? 1 : 0][hero.position - 1];
    if (ring == nullptr || hero.activeSkills.empty()) {
        return;
    }
    float cooldown = cooldownOf(skillCfg(hero.activeSkills[size_t(hero.nextSkill)]));
    ring->setPercentage(std::isinf(cooldown) ? 100.0f : (1.0f - float(hero.skillTimer) / cooldown) * 100.0f);
}

void FightLayer::heroFlyOut(FightHero& hero) {
    if (ended_) {
        return;
    }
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
    pending_->addChild(holder, kBannerDepth);
    FightHero* caster = &hero;
    holder->runAction(engine::Sequence::create({engine::ScaleTo::create(0.3f, 1),
                                                engine::CallFunc::create([this, caster] { skillStart(*caster); }),
                                                engine::DelayTime::create(0.5f), engine::RemoveSelf::create()}));
}

void FightLayer::skillStart(FightHero& hero) {
    if (ended_) {
        return;
    }
    const tagTHeroSkillCfg* skill = skillCfg(hero.activeSkills[size_t(hero.nextSkill)]);
    currentSkill_ = skill;
    skillTarget_ = 0;
    if (skill == nullptr) {
        skillEffect();
        return;
    }
    std::string name;
    if (hero.enemy || hero.scripted) {
        const tagTHeroCfg* cfg = DataConfigMgr::GetInstance()->getHeroCfg(hero.hero.id);
        name = cfg != nullptr ? getHeroLocal(cfg, DATA_CONFIG_TYPE_NAME) : "";
    } else {
        name = getHeroName(hero.hero.seq);
    }
    if (caption_ != nullptr) {
        caption_->setString(formatText("%s: %s", name.c_str(), getHeroSkillLocal(skill, DATA_CONFIG_TYPE_NAME)));
    }
    if (skill->sound[0] != '\0') {
        playSoundEffect(engine::formatString("ms/%s.mp3", skill->sound).c_str());
    }
    Side& opposing = hero.enemy ? players_ : enemies_;
    Side& own = hero.enemy ? enemies_ : players_;
    std::vector<int> targets;
    int targetType = skill->target;
    if (targetType == kTargetOneOpposing || targetType == kTargetOneOwn) {
        CreatureInfo* target = nullptr;
        if (targetType == kTargetOneOpposing) {
            target = getRandomCreature(opposing);
        } else if (skill->effect == attrtype::kHealth) {
            target = own.empty() ? nullptr : &own.front();
        } else {
            target = getRandomCreature(own);
        }
        if (target != nullptr) {
            skillTarget_ = target->seq;
            targets.push_back(target->seq);
            showTexiaoAtCreature(*target, *skill);
        }
    } else if (targetType == kTargetOpposingSide || targetType == kTargetOwnSide) {
        bool atEnemies = (targetType == kTargetOpposingSide) != hero.enemy;
        Side& side = targetType == kTargetOpposingSide ? opposing : own;
        for (const CreatureInfo& stack : side) {
            targets.push_back(stack.seq);
        }
        if (skill->perStack == 0) {
            showTexiaoAt(engine::Vec2(atEnemies ? 590 : 194, 388 + backgroundY_), *skill);
        } else {
            for (const CreatureInfo& stack : side) {
                showTexiaoAtCreature(stack, *skill);
            }
        }
    }
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "cast")
                              .add("side", hero.enemy ? "enemy" : "player")
                              .add("position", hero.position)
                              .add("hero", hero.hero.id)
                              .add("skill", int(skill->id))
                              .add("targets", targets));
    }
    pending_->runAction(engine::Sequence::create({engine::DelayTime::create(float(skill->frameCount) * 0.05f),
                                                  engine::CallFunc::create([this] { skillEffect(); })}));
}

void FightLayer::skillEffect() {
    if (caster_ == nullptr) {
        return;
    }
    FightHero& hero = *caster_;
    const tagTHeroSkillCfg* skill = currentSkill_;
    if (skill != nullptr) {
        std::vector<int> seqs;
        int targetType = skill->target;
        if (targetType == kTargetOpposingSide || targetType == kTargetOwnSide) {
            const Side& side = (targetType == kTargetOpposingSide) != hero.enemy ? enemies_ : players_;
            for (const CreatureInfo& stack : side) {
                seqs.push_back(stack.seq);
            }
        } else if (skillTarget_ != 0) {
            seqs.push_back(skillTarget_);
        }
        for (int seq : seqs) {
            creatureActBySkill(seq);
        }
    }
    if (hero.activeSkills.size() >= 2) {
        hero.nextSkill = (hero.nextSkill + 1) % int(hero.activeSkills.size());
    }
    if (caption_ != nullptr) {
        caption_->setString("");
    }
    skillTarget_ = 0;
    currentSkill_ = nullptr;
    caster_ = nullptr;
}

int FightLayer::getDamage(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) {
    return skillDamage(skill, caster_ != nullptr ? casterOf(*caster_) : SkillCaster{}, stack);
}

int FightLayer::getHeal(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) {
    return skillHeal(skill, caster_ != nullptr ? casterOf(*caster_) : SkillCaster{}, stack);
}

int FightLayer::getBuffValue(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) {
    return skillBuffValue(skill, caster_ != nullptr ? casterOf(*caster_) : SkillCaster{}, stack);
}

void FightLayer::creatureActBySkill(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    const tagTHeroSkillCfg* skill = currentSkill_;
    if (stack == nullptr || skill == nullptr || skill->effect == 0 || caster_ == nullptr) {
        return;
    }
    SkillCaster caster = casterOf(*caster_);
    int effect = skill->effect;
    if (effect == attrtype::kDamage) {
        int delta = getDamage(*skill, *stack);
        if (battle_log::enabled()) {
            int hp = std::clamp(stack->hp + delta, 0, stack->getAttrMaxHp());
            int maxHp = stack->getAttrMaxHp();
            int count = hp <= 0 ? 0
                                : std::clamp(int(std::ceil(double(stack->initialCount) * hp / std::max(1, maxHp))), 1,
                                             stack->initialCount);
            battle_log::write(BattleLogLine(getBattleMillis(), "blow")
                                  .add("attacker", 0)
                                  .add("defender", seq)
                                  .add("miss", false)
                                  .add("crit", false)
                                  .add("luckX", 0.0)
                                  .add("R", std::max(0, stack->effective(attrtype::kResistance)))
                                  .add("skill", int(skill->id))
                                  .add("L", caster.grade)
                                  .add("M", caster.multiplier)
                                  .add("V", int(skill->value))
                                  .add("delta", delta)
                                  .add("hp", hp)
                                  .add("count", count));
        }
        creatureGetHp(seq, delta);
    } else if (effect == attrtype::kHealth) {
        int heal = getHeal(*skill, *stack);
        if (battle_log::enabled()) {
            logHeal(*stack, "skill", int(skill->id), heal);
        }
        creatureGetHp(seq, heal);
    } else if (effect > 0 && effect < attrtype::kCount) {
        applyBuff(*stack, effect, getBuffValue(*skill, *stack), skill->duration);
    }
}

void FightLayer::applyBuff(CreatureInfo& stack, int type, int value, float seconds) {
    stack.buff[type] = value;
    stack.buffTime[type] = seconds;
    if (type == attrtype::kSpeed) {
        stack.interval = stack.actionInterval();
        stack.elapsed = std::min(stack.elapsed, stack.interval);
    }
    playSoundEffect(stack.isEnemy() ? "ms/DeBUFF.mp3" : "ms/BUFF.mp3");
    const tagTHeroSkillCfg* skill = currentSkill_;
    if (skill != nullptr && skill->buffIcon[0] != '\0' && stack.barFrame != nullptr && stack.sprite != nullptr) {
        stack.sprite->removeChildByTag(type);
        int others = 0;
        for (int t = 0; t < attrtype::kCount; ++t) {
            others += t != type && stack.buff[t] != 0 ? 1 : 0;
        }
        auto* icon = engine::Sprite::create(engine::formatString("data/texiao/BUFF/%s.jpg", skill->buffIcon));
        engine::Vec2 bar = stack.barFrame->getPosition();
        icon->setPosition(bar.x + buffIconOffset(others), bar.y + kBuffIconRise);
        stack.sprite->addChild(icon, 1, type);
    }
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "buff")
                              .add("seq", stack.seq)
                              .add("type", type)
                              .add("value", value)
                              .add("seconds", double(seconds)));
    }
}

void FightLayer::expireBuff(CreatureInfo& stack, int type) {
    stack.buff[type] = 0;
    stack.buffTime[type] = 0;
    if (stack.sprite != nullptr) {
        stack.sprite->removeChildByTag(type);
    }
    if (type == attrtype::kSpeed) {
        stack.interval = stack.actionInterval();
    }
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "expire").add("seq", stack.seq).add("type", type));
    }
}

void FightLayer::initPassiveForOne(const FightHero& hero, const tagTHeroSkillCfg& skill, CreatureInfo& stack) {
    applyPassive(skill, casterOf(hero), stack);
}

void FightLayer::initHeroToMonster() {
    for (const FightHero& hero : heroes_[0]) {
        if (hero.isEmpty()) {
            continue;
        }
        for (int id : hero.hero.skill) {
            if (id == kBossDelaySkill) {
                bossStartDelay_ = kBossDelaySeconds;
            }
            const tagTHeroSkillCfg* skill = skillCfg(id);
            if (skill == nullptr || skill->kind != kBattleSkill || skill->passive == 0) {
                continue;
            }
            if (skill->target == kTargetOpposingSide) {
                for (CreatureInfo& stack : enemies_) {
                    initPassiveForOne(hero, *skill, stack);
                }
            }
        }
    }
}

void FightLayer::showTexiaoAtCreature(const CreatureInfo& stack, const tagTHeroSkillCfg& skill) {
    if (stack.sprite == nullptr) {
        return;
    }
    if (engine::Sprite* effect = effectSprite(skill)) {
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
