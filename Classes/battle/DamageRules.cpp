/*
 * Computes what blows and skills do to a stack or the wall. Attribute values below 0 are mostly
 * read as 0, and the bonuses follow curves of the form v / (v + K), which flatten as v grows.
 * Damage to a stack comes back negative, while heals and wall damage come back as positive
 * amounts. Only applyPassive changes the stack it is given; the other functions leave the result
 * to their caller.
 */
#include "battle/DamageRules.h"

#include <algorithm>
#include <cmath>

#include "data/TableRecords.h"
#include "engine/base/Random.h"

namespace {

int atLeastZero(int value) {
    return value < 0 ? 0 : value;
}

double gradeFactor(int grade) {
    return 2.0 * grade - 1.0;
}

}  // namespace

// Dodge 400 gives 40000 / 1600 = 25 percent, and the chance stays below 50 however high dodge
// goes.
int missChance(int dodge) {
    int d = atLeastZero(dodge);
    return d * 100 / ((d + 400) * 2);
}

// Critical 300 gives 50 percent; the chance stays below 100.
int criticalChance(int critical) {
    int c = atLeastZero(critical);
    return c * 100 / (c + 300);
}

// Only the base attack is multiplied by the living units; bonus and buff are added once for the
// whole stack.
int stackAttack(const CreatureInfo& stack) {
    return std::max(1, stack.base[attrtype::kAttack] * stack.count + stack.bonus[attrtype::kAttack] +
                           stack.buff[attrtype::kAttack]);
}

int wallDamage(const CreatureInfo& attacker) {
    float m = float(atLeastZero(attacker.effective(attrtype::kDamage)));
    float b = float(stackAttack(attacker));
    return int(b * (1.0f + m / (m + 300.0f)));
}

BlowRoll rollBlow(const CreatureInfo& attacker, const CreatureInfo& defender, bool canMiss, double resistanceScale) {
    BlowRoll roll;
    // With canMiss false no number is drawn here, and a miss returns before the critical and luck
    // draws, so the number of draws varies from blow to blow.
    if (canMiss && engine::Random::below(100) < missChance(defender.effective(attrtype::kDodge))) {
        roll.miss = true;
        return roll;
    }
    roll.critical = engine::Random::below(100) < criticalChance(attacker.effective(attrtype::kCritical));

    roll.resistance = atLeastZero(defender.effective(attrtype::kResistance));
    // Resistance 600 gives r = 0.5, which halves the blow at a scale of 1.
    float r = float(roll.resistance) / float(roll.resistance + 600);
    r = float(double(r) * resistanceScale);

    int luck = atLeastZero(attacker.effective(attrtype::kLuck));
    float p = float(luck) * 100.0f / float(luck + 300);
    float x = 0;
    // The threshold makes k at least 2 and so h at least 1, which keeps the draw's range from
    // being empty. Luck 300 gives p = 50, k = 5000, h = 2500 and x from 0.25 up to just under 0.5.
    if (p > 0.02f) {
        int k = int(p * 100.0f);
        int h = k / 2;
        x = float(engine::Random::below(h) + h) / 10000.0f;
    }
    roll.luckX = x;

    roll.damageBonus = atLeastZero(attacker.effective(attrtype::kDamage));
    roll.attack = stackAttack(attacker);
    float dm = float(roll.damageBonus);
    float value =
        float(roll.attack) * (1.0f - r) * (1.0f + dm / (dm + 300.0f)) * (roll.critical ? 2.0f : 1.0f) * (1.0f + x);
    roll.result = -std::max(1, int(value));
    return roll;
}

int skillDamage(const tagTHeroSkillCfg& skill, const SkillCaster& caster, const CreatureInfo& stack) {
    float r = float(atLeastZero(stack.effective(attrtype::kResistance)));
    float c = r / (r + 2000.0f);
    int value = skill.value;
    // In points, grades 1, 2 and 3 multiply the value by 1, 9 and 17. A percent skill ignores both
    // grade and multiplier.
    int d = skill.valueKind == kSkillValueAbsolute ? int((8.0 * caster.grade - 7.0) * double(value) * caster.multiplier)
                                                   : int(float(value) * float(stack.getAttrMaxHp()) * 0.01f);
    return -int(float(d) * (1.0f - c));
}

int skillHeal(const tagTHeroSkillCfg& skill, const SkillCaster& caster, const CreatureInfo& stack) {
    int value = skill.value;
    // Grades 1, 2 and 3 multiply a heal by 1, 3 and 5, in both kinds. The result is not limited to
    // the health the stack has lost.
    float base = skill.valueKind == kSkillValueAbsolute
                     ? float(gradeFactor(caster.grade) * value)
                     : float(value) * float(stack.getAttrMaxHp()) * 0.0008f * float(gradeFactor(caster.grade));
    return int(double(base) * caster.multiplier);
}

int skillBuffValue(const tagTHeroSkillCfg& skill, const SkillCaster& caster, const CreatureInfo& stack) {
    int value = skill.value;
    double x = double(value) * gradeFactor(caster.grade) * caster.multiplier;
    if (skill.effect == attrtype::kAttack) {
        // An attack buff stays below one unit's base attack: x = 600 on base 200 gives 100.
        return int(x / (std::fabs(x) + 600.0) * double(stack.base[attrtype::kAttack]));
    }
    return int(x);
}

void applyPassive(const tagTHeroSkillCfg& skill, const SkillCaster& caster, CreatureInfo& stack) {
    int effect = skill.effect;
    // The effect indexes bonus, so values outside the array, and 0, are ignored.
    if (effect <= 0 || effect >= attrtype::kCount) {
        return;
    }
    int value = skill.value;
    stack.bonus[effect] =
        int(double(stack.bonus[effect]) + double(value) * gradeFactor(caster.grade) * caster.multiplier);
}
