// The battle's formulas, free of the screen: a stack's blow on a stack or on the wall, and what a
// skill does to one stack. Random draws come from engine::Random in a fixed order.
#pragma once

#include "battle/CreatureInfo.h"

struct tagTHeroSkillCfg;

// A skill's valueKind for a value in points; any other kind is a percent of maximum health.
constexpr int kSkillValueAbsolute = 2;

// One damage roll and the inputs it read.
struct BlowRoll {
    bool miss = false;
    bool critical = false;
    double luckX = 0;     // the luck step's factor x
    int attack = 0;       // B
    int resistance = 0;   // R
    int damageBonus = 0;  // dm
    int result = 0;       // 0 for a miss, otherwise negative
};

// Miss (unless !canMiss), critical, luck: B x (1 - r) x (1 + dm / (dm + 300)) x (2 on a critical)
// x (1 + x), at least 1. `resistanceScale` multiplies r (the eternal trial's floors).
BlowRoll rollBlow(const CreatureInfo& attacker, const CreatureInfo& defender, bool canMiss, double resistanceScale);

// Miss chance in percent for a dodge value; critical chance in percent for a critical value.
int missChance(int dodge);
int criticalChance(int critical);

// B = max(1, base attack x living units + bonus + buff attack).
int stackAttack(const CreatureInfo& stack);
// Health a blow takes from the wall.
int wallDamage(const CreatureInfo& attacker);

// A skill cast by a hero of grade L and star multiplier M on one stack.
struct SkillCaster {
    int grade = 1;
    double multiplier = 1;
};
// Effect 7: negative; never misses, never critical.
int skillDamage(const tagTHeroSkillCfg& skill, const SkillCaster& caster, const CreatureInfo& stack);
// Effect 5: the health added.
int skillHeal(const tagTHeroSkillCfg& skill, const SkillCaster& caster, const CreatureInfo& stack);
// Any other effect: the buff value written into buff[effect].
int skillBuffValue(const tagTHeroSkillCfg& skill, const SkillCaster& caster, const CreatureInfo& stack);
// A passive's addition to bonus[effect].
void applyPassive(const tagTHeroSkillCfg& skill, const SkillCaster& caster, CreatureInfo& stack);
