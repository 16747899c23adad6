// Hero skills in battle: the timers, the cast and its targets, the effect after the cast's
// frames, and what a skill does to a stack (damage, heal, buffs and their expiry, passives).
#include <algorithm>
#include <cmath>

#include "battle/BattleCore.h"
#include "battle/BattleLog.h"
#include "battle/DamageRules.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"

namespace {

// Targets are relative to the caster: for an enemy hero the opposing side is the party.
constexpr int kTargetOneOpposing = 1;
constexpr int kTargetOpposingSide = 2;
constexpr int kTargetOneOwn = 3;
constexpr int kTargetOwnSide = 4;
constexpr int kBossDelaySkill = 84;
constexpr float kBossDelaySeconds = 3;
constexpr double kFlyOutSeconds = 0.3;
constexpr double kFlyOutShown = 0.8;

const tagTHeroSkillCfg* skillCfg(int id) {
    return DataConfigMgr::GetInstance()->getHeroSkillCfg(id);
}

SkillCaster casterOf(const FightHero& hero) {
    return SkillCaster{hero.hero.level, starMultiplier(hero.hero.star)};
}

}  // namespace

// Milliseconds between casts: a frequency of 2 gives 5000. Infinity, for a hero without a usable
// skill, is never reached by the timer.
float skillCooldown(const FightHero& hero) {
    if (hero.activeSkills.empty()) {
        return INFINITY;
    }
    const tagTHeroSkillCfg* skill = skillCfg(hero.activeSkills[size_t(hero.nextSkill)]);
    float frequency = skill != nullptr ? skill->frequency : 0;
    return frequency > 0 ? 10000.0f / frequency : INFINITY;
}

// Runs the skill timers and lets one hero cast at a time. A hero who is ready during another's
// cast keeps counting and casts once caster_ is free; the party's heroes are looked at first.
void BattleCore::heroAct(float dt) {
    for (int side = 0; side < 2; ++side) {
        if (side == 1 && !plan_.enemyHeroes) {
            break;
        }
        for (FightHero& hero : heroes_[side]) {
            if (hero.isEmpty() || hero.activeSkills.empty()) {
                continue;
            }
            // The fraction of a millisecond is dropped each frame: a dt of 0.0167 adds 16, so a
            // cooldown of 5000 takes 313 frames.
            hero.skillTimer += int(dt * 1000);
            if (float(hero.skillTimer) >= skillCooldown(hero) && caster_ == nullptr) {
                // Points into heroes_, so those lists must not be resized until skillEffect or
                // stopFighting clears it.
                caster_ = &hero;
                hero.skillTimer = 0;
                view_->heroCasts(hero);
                if (hero.enemy) {
                    skillStart(hero);
                } else {
                    heroFlyOut(hero);
                }
            }
            view_->cooldownChanged(hero);
        }
    }
}

void BattleCore::heroFlyOut(FightHero& hero) {
    if (ended_) {
        return;
    }
    FightHero* caster = &hero;
    // The skill starts at 0.3 s; the empty step only keeps the sequence running until 0.8 s.
    timeline_.start(nextTrack_--, 0,
                    {{kFlyOutSeconds, [this, caster] { skillStart(*caster); }}, {kFlyOutShown, nullptr}});
}

// Second stage of a cast: picks the targets, shows them and schedules skillEffect. The hero must
// have an active skill, which heroAct has checked.
void BattleCore::skillStart(FightHero& hero) {
    if (ended_) {
        return;
    }
    const tagTHeroSkillCfg* skill = skillCfg(hero.activeSkills[size_t(hero.nextSkill)]);
    currentSkill_ = skill;
    skillTarget_ = 0;
    if (skill == nullptr) {
        // Without a record there is nothing to wait for, but skillEffect still has to run: it
        // moves on to the next skill and frees caster_, without which nobody could cast again.
        skillEffect();
        return;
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
            // A heal for one stack goes to the front of the caster's own side; other skills of
            // this kind pick at random.
            target = own.empty() ? nullptr : &own.front();
        } else {
            target = getRandomCreature(own);
        }
        if (target != nullptr) {
            skillTarget_ = target->seq;
            targets.push_back(target->seq);
        }
        view_->skillStarts(hero, *skill, target, nullptr, false);
    } else if (targetType == kTargetOpposingSide || targetType == kTargetOwnSide) {
        // True when the stacks aimed at are in enemies_: a party hero striking the opposing side,
        // or an enemy hero helping its own.
        bool atEnemies = (targetType == kTargetOpposingSide) != hero.enemy;
        const Side& side = targetType == kTargetOpposingSide ? opposing : own;
        for (const CreatureInfo& stack : side) {
            targets.push_back(stack.seq);
        }
        view_->skillStarts(hero, *skill, nullptr, &side, atEnemies);
    } else {
        view_->skillStarts(hero, *skill, nullptr, nullptr, false);
    }
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "cast")
                              .add("side", hero.enemy ? "enemy" : "player")
                              .add("position", hero.position)
                              .add("hero", hero.hero.id)
                              .add("skill", int(skill->id))
                              .add("targets", targets));
    }
    // A frame counts as 0.05 s, so 20 frames delay the effect by one second.
    timeline_.start(kPendingTrack, 0, {{double(float(skill->frameCount) * 0.05f), [this] { skillEffect(); }}});
}

// Last stage of a cast: applies the skill, moves the hero on to the next one and frees caster_ for
// heroAct.
void BattleCore::skillEffect() {
    if (caster_ == nullptr) {
        return;
    }
    FightHero& hero = *caster_;
    const tagTHeroSkillCfg* skill = currentSkill_;
    if (skill != nullptr) {
        // The seqs are collected before anything is applied, because a blow can erase stacks from
        // the side being read. A whole side is read anew here, so stacks that died since
        // skillStart are left out.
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
            // A death here can end the wave and clear caster_ and currentSkill_; the remaining
            // calls then return at once, while hero and skill above stay usable.
            creatureActBySkill(seq);
        }
    }
    if (hero.activeSkills.size() >= 2) {
        // Skills take turns: with three, the index goes 0, 1, 2, 0.
        hero.nextSkill = (hero.nextSkill + 1) % int(hero.activeSkills.size());
    }
    view_->skillEnds();
    skillTarget_ = 0;
    currentSkill_ = nullptr;
    caster_ = nullptr;
}

// The result is added to hp as it stands, so a loss has to be negative. Without a caster a default
// SkillCaster is used, as in the two methods below.
int BattleCore::getDamage(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) {
    return skillDamage(skill, caster_ != nullptr ? casterOf(*caster_) : SkillCaster{}, stack);
}

int BattleCore::getHeal(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) {
    return skillHeal(skill, caster_ != nullptr ? casterOf(*caster_) : SkillCaster{}, stack);
}

int BattleCore::getBuffValue(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) {
    return skillBuffValue(skill, caster_ != nullptr ? casterOf(*caster_) : SkillCaster{}, stack);
}

// Applies the current skill to one stack: damage and healing go through creatureGetHp, other
// effects become buffs. The checks are repeated for each target because an earlier one's death may
// have ended the cast.
void BattleCore::creatureActBySkill(int seq) {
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
            // The log works out the resulting hp itself, since creatureGetHp may erase the stack
            // and has to come after the line is written.
            int hp = std::clamp(stack->hp + delta, 0, stack->getAttrMaxHp());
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
                                  .add("count", stack->countAt(hp)));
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

// A new buff replaces one of the same type and restarts its time: 10 followed by 5 leaves 5, not
// 15.
void BattleCore::applyBuff(CreatureInfo& stack, int type, int value, float seconds) {
    stack.buff[type] = value;
    stack.buffTime[type] = seconds;
    if (type == attrtype::kSpeed) {
        stack.interval = stack.actionInterval();
        // Caps the waiting time already gathered at one interval: with 3.5 elapsed and an interval
        // that drops to 3, elapsed becomes 3.
        stack.elapsed = std::min(stack.elapsed, stack.interval);
    }
    view_->buffApplied(stack, type, currentSkill_);
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "buff")
                              .add("seq", stack.seq)
                              .add("type", type)
                              .add("value", value)
                              .add("seconds", double(seconds)));
    }
}

// The value is cleared before the interval is worked out again, so the old speed bonus no longer
// counts. The elapsed time stays as it is.
void BattleCore::expireBuff(CreatureInfo& stack, int type) {
    stack.buff[type] = 0;
    stack.buffTime[type] = 0;
    view_->buffExpired(stack, type);
    if (type == attrtype::kSpeed) {
        stack.interval = stack.actionInterval();
    }
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "expire").add("seq", stack.seq).add("type", type));
    }
}

void BattleCore::initPassiveForOne(const FightHero& hero, const tagTHeroSkillCfg& skill, CreatureInfo& stack) {
    applyPassive(skill, casterOf(hero), stack);
}

// Applies the party heroes' passives aimed at the opposing side to the enemy stacks. It reads the
// current enemies_, so startNextFight calls it again for each further wave.
void BattleCore::initHeroToMonster() {
    for (const FightHero& hero : heroes_[0]) {
        if (hero.isEmpty()) {
            continue;
        }
        for (int id : hero.hero.skill) {
            // Tested before the filter below, so having the skill is enough to set the delay,
            // whatever its record says.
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
