// The scripted first battle's formulas, free of the screen: its own blow and skill values without
// grade or star scaling. P and H are the battle's damage and heal percents.
#pragma once

#include "battle/CreatureInfo.h"
#include "battle/DamageRules.h"

struct tagTHeroSkillCfg;

// Miss when random % 100 < the defender's dodge; critical (x 2) when random % 100 < the
// attacker's critical; int(count x attack x (1 - R / (R + 100)) x (P / 100 + 1) x critical x
// luck factor), luck factor 1.2 above 39 luck, else 0.8 + 0.01 x luck. The result is negative,
// 0 for a miss; `damageBonus` carries P.
BlowRoll firstFightBlow(const CreatureInfo& attacker, const CreatureInfo& defender, int damagePercent);

// Effect 7: -int(int(c) x (1 - R / (R + 100))), c = V or V % of the stack's maximum health.
int firstFightSkillDamage(const tagTHeroSkillCfg& skill, const CreatureInfo& stack);
// Effect 5: int(c + int(c) x H / 100), c as for damage.
int firstFightSkillHeal(const tagTHeroSkillCfg& skill, const CreatureInfo& stack, int healPercent);
// Any other effect: V, or the stack's base value x V / 100 for a percent skill.
int firstFightBuffValue(const tagTHeroSkillCfg& skill, const CreatureInfo& stack);
