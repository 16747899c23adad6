// The battle's formulas on hand-made stacks: derived speed and health, miss and critical limits,
// the blow, the wall, and what skills do to one stack; the first battle's own formulas.
#include <gtest/gtest.h>

#include <cstring>

#include "battle/CreatureInfo.h"
#include "battle/DamageRules.h"
#include "battle/FirstFightRules.h"
#include "data/TableRecords.h"
#include "engine/base/Random.h"

namespace {

// Checks the battle formulas one at a time by building creature stacks and skill records in memory
// and comparing each result with a number worked by hand. Stacks start at full health of 10000, so
// 10 % of maximum health reads as 1000, and an attribute that a test does not set keeps its
// default. Damage comes back negative, healing positive. Blows draw random numbers, so those tests
// set a seed first; where the draw itself matters they check ranges or recompute the result from
// the returned roll.
CreatureInfo stackWith(int attack, int count, int resistance = 0) {
    CreatureInfo stack;
    stack.seq = 1;
    stack.count = count;
    stack.initialCount = count;
    stack.base[attrtype::kAttack] = attack;
    stack.base[attrtype::kResistance] = resistance;
    stack.base[attrtype::kMaxHealth] = 10000;
    stack.hp = 10000;
    return stack;
}

// Clears the whole record first, so a column that a formula reads beyond those set here is zero.
// The tests use valueKind 1 for a percentage of the stack's own figure and 2 for an amount that
// the formula scales.
tagTHeroSkillCfg skillWith(int effect, int valueKind, int value) {
    tagTHeroSkillCfg skill;
    std::memset(&skill, 0, sizeof skill);
    skill.id = 1;
    skill.kind = 2;
    skill.effect = uint16_t(effect);
    skill.valueKind = uint8_t(valueKind);
    skill.value = value;
    return skill;
}

// The expected numbers fit base x (1 + b / (|b| + K)), cut to a whole number, with K 800 for speed
// and 300 for health. Speed 100 with bonus 800 gives 150; with 1000000 it is 199.92, so 199, and
// with -1000000 it is 0.08, so 0.
TEST(DamageRulesTest, DerivedSpeedAndHealthApproachTwiceTheBaseAndZero) {
    struct Case {
        int type;
        int bonus;
        int expected;
    };
    for (const Case& c :
         {Case{attrtype::kSpeed, 0, 100}, Case{attrtype::kSpeed, 800, 150}, Case{attrtype::kSpeed, 1000000, 199},
          Case{attrtype::kSpeed, -800, 50}, Case{attrtype::kSpeed, -1000000, 0}, Case{attrtype::kMaxHealth, 300, 150},
          Case{attrtype::kMaxHealth, -300, 50}}) {
        CreatureInfo stack;
        stack.base[attrtype::kSpeed] = 100;
        stack.base[attrtype::kMaxHealth] = 100;
        stack.bonus[c.type] = c.bonus;
        int value = c.type == attrtype::kSpeed ? stack.getAttrSpeed() : stack.getAttrMaxHp();
        EXPECT_EQ(value, c.expected) << "type " << c.type << " bonus " << c.bonus;
    }
    CreatureInfo slow;
    slow.base[attrtype::kSpeed] = 100;
    // Even a huge negative buff must not turn the speed negative. At speed 0 the interval is
    // infinity, not a negative time.
    slow.buff[attrtype::kSpeed] = -1000000000;
    EXPECT_EQ(slow.getAttrSpeed(), 0);
    EXPECT_TRUE(std::isinf(slow.actionInterval()));
}

// The miss values fit 50 x d / (d + 400): dodge 400 gives 25, and no dodge reaches 50. Negative
// dodge counts as 0. The critical values fit 100 x c / (c + 300), so 300 gives 50 and the top
// value is cut to 99.
TEST(DamageRulesTest, MissAndCriticalChancesHaveTheirLimits) {
    EXPECT_EQ(missChance(400), 25);
    EXPECT_EQ(missChance(0), 0);
    EXPECT_EQ(missChance(-50), 0);
    EXPECT_EQ(missChance(2000000000 / 100), 49);
    EXPECT_EQ(criticalChance(300), 50);
    EXPECT_EQ(criticalChance(0), 0);
    EXPECT_EQ(criticalChance(1000000), 99);
}

// The last argument of rollBlow multiplies the resistance share: at 0.5, resistance 600 takes a
// quarter instead of half, so 100 becomes 75.
TEST(DamageRulesTest, BlowScalesWithLivingUnitsAndResistanceAndIsAtLeastOne) {
    engine::Random::seed(3);
    struct Case {
        int attack, count, resistance, expected;
    };
    // Resistance removes r / (r + 600), so 10 x 10 = 100 becomes 50 at 600. With no attack or no
    // units the blow still takes 1.
    for (const Case& c : {Case{10, 10, 0, -100}, Case{10, 10, 600, -50}, Case{0, 10, 0, -1}, Case{10, 0, 0, -1}}) {
        CreatureInfo attacker = stackWith(c.attack, c.count);
        CreatureInfo defender = stackWith(1, 1, c.resistance);
        BlowRoll roll = rollBlow(attacker, defender, true, 1.0);
        EXPECT_FALSE(roll.miss);
        EXPECT_FALSE(roll.critical);
        EXPECT_EQ(roll.result, c.expected) << c.attack << " x " << c.count << " against " << c.resistance;
    }
    // Bonus attack is added once, not per unit; the damage bonus follows dm / (dm + 300).
    CreatureInfo attacker = stackWith(10, 10);
    // 10 x 10 + 50 = 150, and the damage bonus adds 300 / 600 of that, giving 225.
    attacker.bonus[attrtype::kAttack] = 50;
    attacker.bonus[attrtype::kDamage] = 300;
    BlowRoll roll = rollBlow(attacker, stackWith(1, 1), true, 1.0);
    EXPECT_EQ(roll.attack, 150);
    EXPECT_EQ(roll.damageBonus, 300);
    EXPECT_EQ(roll.result, -225);
    // The eternal trial's floors scale the resistance share.
    EXPECT_EQ(rollBlow(stackWith(10, 10), stackWith(1, 1, 600), true, 0.5).result, -75);
}

TEST(DamageRulesTest, LuckAddsBetweenHalfAndAllOfItsPercentAndCriticalDoubles) {
    engine::Random::seed(11);
    CreatureInfo lucky = stackWith(100, 100);
    lucky.base[attrtype::kLuck] = 300;  // p = 50 %: x in 0.25 .. 0.5
    for (int i = 0; i < 50; ++i) {
        BlowRoll roll = rollBlow(lucky, stackWith(1, 1), true, 1.0);
        EXPECT_GE(roll.luckX, 0.25);
        EXPECT_LT(roll.luckX, 0.5);
        // Repeats the formula in float from the returned luckX, because double arithmetic could be
        // cut to a different whole number.
        EXPECT_EQ(roll.result, -int(10000.0f * (1.0f + float(roll.luckX))));
    }
    CreatureInfo sharp = stackWith(100, 100);
    sharp.base[attrtype::kCritical] = 1000000;
    int criticals = 0;
    for (int i = 0; i < 50; ++i) {
        BlowRoll roll = rollBlow(sharp, stackWith(1, 1), true, 1.0);
        if (roll.critical) {
            ++criticals;
            EXPECT_EQ(roll.result, -20000);
        }
    }
    // The chance is 99 %, so about 49 of 50 blows are critical; the bound of 40 does not depend on
    // the exact draws.
    EXPECT_GT(criticals, 40);
}

TEST(DamageRulesTest, ABlowThatCannotMissNeverDoes) {
    engine::Random::seed(5);
    CreatureInfo nimble = stackWith(1, 1);
    // Puts the miss chance at 49 %, so about half of the blows that may miss should do so.
    nimble.base[attrtype::kDodge] = 100000;
    int misses = 0;
    for (int i = 0; i < 100; ++i) {
        misses += rollBlow(stackWith(10, 10), nimble, true, 1.0).miss ? 1 : 0;
        // The third argument says whether a miss is possible at all; false overrides any dodge.
        EXPECT_FALSE(rollBlow(stackWith(10, 10), nimble, false, 1.0).miss);
    }
    EXPECT_GT(misses, 25);
    EXPECT_LT(misses, 75);
}

// 300 / (300 + 300) adds half to the plain 10 x 10.
TEST(DamageRulesTest, WallTakesAttackWithTheDamageBonus) {
    CreatureInfo attacker = stackWith(10, 10);
    EXPECT_EQ(wallDamage(attacker), 100);
    attacker.bonus[attrtype::kDamage] = 300;
    EXPECT_EQ(wallDamage(attacker), 150);
}

TEST(DamageRulesTest, SkillValuesScaleWithGradeAndStar) {
    CreatureInfo target = stackWith(1, 1, 2000);
    // Damage: (8L - 7) x V x M, less R / (R + 2000).
    EXPECT_EQ(skillDamage(skillWith(7, 2, 100), SkillCaster{1, 1.0}, target), -50);
    // Grade 3 gives 8 x 3 - 7 = 17, so 17 x 100 = 1700, halved by resistance 2000.
    EXPECT_EQ(skillDamage(skillWith(7, 2, 100), SkillCaster{3, 1.0}, target), -850);
    EXPECT_EQ(skillDamage(skillWith(7, 2, 100), SkillCaster{1, 2.2}, target), -110);
    // A percentage of the target's maximum health ignores grade and star.
    EXPECT_EQ(skillDamage(skillWith(7, 1, 10), SkillCaster{5, 8.5}, stackWith(1, 1)), -1000);
    // Heals: (2L - 1) x V, or V x max x 0.0008 x (2L - 1), times M.
    EXPECT_EQ(skillHeal(skillWith(5, 1, 50), SkillCaster{1, 1.0}, stackWith(1, 1)), 400);
    EXPECT_EQ(skillHeal(skillWith(5, 2, 50), SkillCaster{2, 1.3}, stackWith(1, 1)), 195);
    // Buffs: V x (2L - 1) x M; attack buffs a share of one unit's attack.
    EXPECT_EQ(skillBuffValue(skillWith(9, 2, -20), SkillCaster{2, 1.0}, target), -60);
    // The scaled value is 200 x 3 = 600, but the stack gains half of its unit attack of 1000.
    EXPECT_EQ(skillBuffValue(skillWith(14, 2, 200), SkillCaster{2, 1.0}, stackWith(1000, 1)), 500);
    CreatureInfo passive = stackWith(1, 1);
    // 5 x (2 x 3 - 1) x 1.3 = 32.5, cut to 32, and it lands in bonus, not in buff.
    applyPassive(skillWith(4, 1, 5), SkillCaster{3, 1.3}, passive);
    EXPECT_EQ(passive.bonus[attrtype::kDodge], 32);
}

// Dodge and critical act here as plain percentages instead of running through a curve, and
// resistance 100 already halves the blow.
TEST(DamageRulesTest, TheFirstBattlesBlowHasItsOwnChancesResistanceAndLuck) {
    engine::Random::seed(3);
    struct Case {
        const char* name;
        int dodge, critical, luck, resistance, damagePercent, expected;
    };
    // 10 units of total attack 20: count x attack = 200 before the factors.
    const Case cases[] = {
        {"no luck: factor 0.8", 0, 0, 0, 0, 0, -160},        {"luck 20: factor 1.0", 0, 0, 20, 0, 0, -200},
        {"luck above 39: factor 1.2", 0, 0, 40, 0, 0, -240}, {"resistance 100 halves", 0, 0, 20, 100, 0, -100},
        {"damage percent 50", 0, 0, 20, 0, 50, -300},        {"critical 100 always doubles", 0, 100, 20, 0, 0, -400},
        {"dodge 100 always misses", 100, 100, 20, 0, 0, 0},  {"negative dodge never misses", -5, 0, 20, 0, 0, -200},
    };
    for (const Case& c : cases) {
        CreatureInfo attacker = stackWith(20, 10);
        attacker.base[attrtype::kCritical] = c.critical;
        attacker.base[attrtype::kLuck] = c.luck;
        CreatureInfo defender = stackWith(1, 1, c.resistance);
        defender.base[attrtype::kDodge] = c.dodge;
        // The chances are only 0 or 100, so all 20 draws must agree whatever the random numbers
        // are.
        for (int draw = 0; draw < 20; ++draw) {
            BlowRoll roll = firstFightBlow(attacker, defender, c.damagePercent);
            EXPECT_EQ(roll.result, c.expected) << c.name;
            // A miss gives 0, not the minimum of 1, and wins over a critical that is certain, as
            // the dodge 100 case shows.
            EXPECT_EQ(roll.miss, c.expected == 0) << c.name;
        }
    }
}

TEST(DamageRulesTest, TheFirstBattlesSkillsIgnoreGradeAndStar) {
    CreatureInfo stack = stackWith(1, 1, 100);
    stack.base[attrtype::kSpeed] = 100;
    EXPECT_EQ(firstFightSkillDamage(skillWith(7, kSkillValueAbsolute, 60), stack), -30);
    // Cleared so that the percentage case below shows the share of health with nothing taken off.
    stack.base[attrtype::kResistance] = 0;
    EXPECT_EQ(firstFightSkillDamage(skillWith(7, 1, 10), stack), -1000);  // 10 % of 10000 health
    // The last argument is a percentage added to the heal: 100 plus 50 % is 150.
    EXPECT_EQ(firstFightSkillHeal(skillWith(5, kSkillValueAbsolute, 100), stack, 50), 150);
    EXPECT_EQ(firstFightSkillHeal(skillWith(5, 1, 1), stack, 0), 100);
    // The skill's effect number names the attribute here, which is how the percentage case finds
    // the base speed of 100.
    EXPECT_EQ(firstFightBuffValue(skillWith(attrtype::kSpeed, kSkillValueAbsolute, 30), stack), 30);
    EXPECT_EQ(firstFightBuffValue(skillWith(attrtype::kSpeed, 1, 50), stack), 50);  // half the base speed
}

}  // namespace
