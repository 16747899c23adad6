/*
 * Computes blows, skill damage, heals and buff values from the records passed in, keeping no state
 * of its own. The blow alone draws random numbers; the other results follow from their inputs.
 */
#include "battle/FirstFightRules.h"

#include <algorithm>

#include "data/TableRecords.h"
#include "engine/base/Random.h"

namespace {

// The luck factor climbs to 1.19 at 39 and stays at 1.2 from 40 on.
constexpr int kLuckyAbove = 39;

double resistanceReduction(const CreatureInfo& stack) {
    // Negative resistance counts as 0, which keeps the divisor at 100 or more. A resistance of 100
    // takes off half, 300 three quarters.
    double r = std::max(0, stack.effective(attrtype::kResistance));
    return r / (r + 100.0);
}

// c of a skill on one stack.
double skillAmount(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) {
    double value = skill.value;
    return skill.valueKind == kSkillValueAbsolute ? value : double(stack.getAttrMaxHp()) * value * 0.01;
}

}  // namespace

BlowRoll firstFightBlow(const CreatureInfo& attacker, const CreatureInfo& defender, int damagePercent) {
    BlowRoll roll;
    roll.attack = attacker.effective(attrtype::kAttack);
    roll.resistance = std::max(0, defender.effective(attrtype::kResistance));
    roll.damageBonus = damagePercent;
    int dodge = defender.effective(attrtype::kDodge);
    // A miss returns before the critical roll, leaving the result at 0.
    if (dodge >= 0 && engine::Random::below(100) < dodge) {
        roll.miss = true;
        return roll;
    }
    roll.critical = engine::Random::below(100) < attacker.effective(attrtype::kCritical);
    int luck = attacker.effective(attrtype::kLuck);
    double luckFactor = luck > kLuckyAbove ? 1.2 : 0.8 + 0.01 * std::max(0, luck);
    // Ten soldiers with attack 30 against resistance 100, with P 50, luck 0 and no critical: 300 x
    // 0.5 x 1.5 x 0.8 = 180, returned as -180.
    double value = double(attacker.count) * double(roll.attack) * (1.0 - resistanceReduction(defender)) *
                   (double(damagePercent) / 100.0 + 1.0) * (roll.critical ? 2.0 : 1.0) * luckFactor;
    roll.result = -int(value);
    return roll;
}

int firstFightSkillDamage(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) {
    // Cut twice: 5 % of 250 is 12.5, taken as 12, and resistance 100 leaves 6.
    return -int(double(int(skillAmount(skill, stack))) * (1.0 - resistanceReduction(stack)));
}

int firstFightSkillHeal(const tagTHeroSkillCfg& skill, const CreatureInfo& stack, int healPercent) {
    double c = skillAmount(skill, stack);
    // Only the bonus part uses the cut c: 12.5 with H 50 gives 12.5 + 6 = 18.5, so 18.
    return int(c + double(int(c)) * double(healPercent) * 0.01);
}

int firstFightBuffValue(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) {
    int effect = skill.effect;
    // The effect serves as an index into base below, so values outside the table leave here with
    // the plain skill value.
    if (skill.valueKind == kSkillValueAbsolute || effect <= 0 || effect >= attrtype::kCount) {
        return skill.value;
    }
    return int(double(stack.base[effect]) * double(skill.value) / 100.0);
}
