// How the sides are built: where stacks stand, what heroes add to their side, the mirrored enemy
// heroes, the eternal trial's enemy, and the area attackers' blows.
#include "BattleTestSupport.h"

#include <set>

#include "battle/FormationPoints.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableRecords.h"
#include "heroes/SkillTexts.h"
#include "save/HeroAttributes.h"
#include "save/HeroData.h"
#include "save/TextFormat.h"

namespace battle_test {
namespace {

// The second argument is the number of stacks and the third the index of one. For a lone stack the
// last argument moves it from the first point, (492, 802), to (616, 802), which is also the second
// point of a side of five. The last lines reach the highest index, 9 of 10.
TEST(FormationTest, SidesUseTheirPointsByStackCount) {
    EXPECT_EQ(formation::homePoint(true, 1, 0, false), engine::Vec2(492, 802));
    EXPECT_EQ(formation::homePoint(true, 1, 0, true), engine::Vec2(616, 802));
    const engine::Vec2 five[] = {{492, 802}, {616, 802}, {630, 698}, {600, 893}, {494, 893}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(formation::homePoint(true, 5, i, false), five[i]) << i;
    }
    EXPECT_EQ(formation::homePoint(false, 2, 1, false), engine::Vec2(260, 893));
    EXPECT_EQ(formation::homePoint(false, 10, 9, false), engine::Vec2(235, 577));
}

// One hero of star 3 with a different value in every attribute shows which of them reach the
// stacks and where; the second hero has none set and must add nothing.
TEST_F(BattleTest, HeroesAddTheirScaledAttributesToEveryStackOfTheirSide) {
    BattleSetup setup = lastingSetup();
    setup.soldiers = groups({{5013, 100}, {5001, 100}});
    SetupHero fast = heroAt(1, 1, 3, {0, 0, 0, 0, 0});
    fast.attributes = {7, 10, 20, 30, 40, 50, 60, 70, 80, 5};  // hit .. speed
    SetupHero still = heroAt(2, 1, 1, {0, 0, 0, 0, 0});
    setup.heroes = {fast, still};
    start(setup);
    double m = starMultiplier(3);
    for (const CreatureInfo& stack : fight()->core().getPlayerStacks()) {
        // Each value is scaled by the star multiplier and cut to a whole number. Both party stacks
        // get the full amount; it is not shared out between them.
        EXPECT_EQ(stack.bonus[attrtype::kDodge], int(10 * m));
        EXPECT_EQ(stack.bonus[attrtype::kMaxHealth], int(20 * m));
        EXPECT_EQ(stack.bonus[attrtype::kResistance], int(30 * m));
        EXPECT_EQ(stack.bonus[attrtype::kDamage], int(40 * m));
        EXPECT_EQ(stack.bonus[attrtype::kLuck], int(60 * m));
        EXPECT_EQ(stack.bonus[attrtype::kCritical], int(70 * m));
        EXPECT_EQ(stack.bonus[attrtype::kSpeed], int(5 * m));
        // The hero has 7 hit and 50 heal, so these zeros show that the two are left out on purpose
        // rather than being empty.
        EXPECT_EQ(stack.bonus[attrtype::kHit], 0);
        EXPECT_EQ(stack.bonus[attrtype::kHeal], 0);
        // More speed means a shorter wait between turns, so the interval must be below the one
        // that the base speed alone would give.
        EXPECT_LT(stack.interval, 100000.0f / float(stack.base[attrtype::kSpeed]));
    }
    for (const CreatureInfo& stack : fight()->core().getEnemyStacks()) {
        EXPECT_EQ(stack.bonus[attrtype::kSpeed], 0);
    }
}

TEST_F(BattleTest, EnemyHeroesMirrorThePlayersWithDistinctNonHealingSkills) {
    BattleSetup setup = lastingSetup();
    SetupHero full = heroAt(1, 3, 2, {1, 2, 3, 4, 5});
    full.attributes[9] = 50;
    setup.heroes = {full, heroAt(3, 2, 1, {0, 0, 0, 0, 0})};
    setup.enemyHeroes = true;
    start(setup);
    const FightHero& mirrored = fight()->core().getFightHero(true, 0);
    EXPECT_FALSE(mirrored.isEmpty());
    EXPECT_EQ(mirrored.hero.star, 2);
    EXPECT_EQ(mirrored.hero.level, 3);
    EXPECT_TRUE(mirrored.hero.id >= 1 && mirrored.hero.id <= 50);
    // Speed is copied with a small spread: 50 becomes 45 to 54.
    EXPECT_TRUE(mirrored.hero.speed >= 45 && mirrored.hero.speed < 45 + 10) << mirrored.hero.speed;
    std::set<int> skills;
    for (int id : mirrored.hero.skill) {
        ASSERT_GT(id, 0);
        skills.insert(id);
        int effect = DataConfigMgr::GetInstance()->getHeroSkillCfg(id)->effect;
        EXPECT_NE(effect, 5) << id;
    }
    // The set drops duplicates, so five entries prove five different skills.
    EXPECT_EQ(skills.size(), 5u);
    // Index 2 mirrors the hero in position 3, who has no skills and yet faces a counterpart with
    // one. Position 2 is empty, and so is its mirror.
    const FightHero& fromNone = fight()->core().getFightHero(true, 2);
    EXPECT_GT(fromNone.hero.skill[0], 0);
    EXPECT_EQ(fromNone.hero.skill[1], 0);
    EXPECT_TRUE(fight()->core().getFightHero(true, 1).isEmpty());
}

TEST_F(BattleTest, TheEternalTrialHasEnemyHeroesAboveFloorThirty) {
    // 30 is the last floor without enemy heroes and 31 the first with them. The enemy is built by
    // the trial, 2 to 9 stacks, and not taken from the single wave in the setup.
    for (int floor : {30, 31}) {
        BattleSetup setup = setupOf({{5013, 100}}, {{{1, 1}}});
        setup.eternalFloor = floor;
        start(setup);
        EXPECT_EQ(fight()->getMode(), FightLayer::kEternalTrial);
        EXPECT_EQ(fight()->hasEnemyHero(), floor > 30) << floor;
        size_t groups = fight()->core().getEnemyStacks().size();
        EXPECT_TRUE(groups >= 2 && groups <= 9) << groups;
        // start() builds the new simulation before its assignment releases the old one, so the
        // finished battle is let go first.
        sim_.reset();
    }
}

TEST_F(BattleTest, TheEternalTargetPowerIsComputedWide) {
    // The values follow (floor + 20) * floor plus 30 times the cube of a tenth of the floor, in
    // whole numbers. Floor 1 gives 21 * 1 + 0. Floor 4160 gives 2177127680, already past the
    // 2147483647 of a 32-bit int.
    EXPECT_EQ(eternalTargetPower(1), 21);
    EXPECT_EQ(eternalTargetPower(30), 1500 + 27 * 30);
    EXPECT_EQ(eternalTargetPower(4160), int64_t(4180) * 4160 + int64_t(416) * 416 * 416 * 30);
    EXPECT_EQ(eternalTargetPower(10000), int64_t(10020) * 10000 + int64_t(1000) * 1000 * 1000 * 30);
}

// Fixture boss: 1,000,000 health a unit.
TEST_F(BattleTest, AStackWithMoreHealthThanItCanHoldFightsWithTheUnitsItCanHold) {
    start(setupOf({{5013, 100}}, {{{1, 1}}}));
    const CreatureInfo boss = fight()->core().getInitCreatureInfo(CreatureInfo::kBossTroop, 2148, 1);
    // 2148 units would need 2148000000 health. 1073741823 divided by 1000000 leaves 1073 whole
    // units, so count, initial count and health are all cut to match.
    EXPECT_EQ(boss.count, 1073);
    EXPECT_EQ(boss.initialCount, 1073);
    EXPECT_EQ(boss.hp, 1073000000);
    EXPECT_EQ(boss.getAttrMaxHp(), 1073000000);
    EXPECT_TRUE(logged("2148 of troop 999 have 2148000000 health, more than the 1073741823 a stack can hold"));
    // 358 units fit under the limit and keep their full health.
    const CreatureInfo held = fight()->core().getInitCreatureInfo(CreatureInfo::kBossTroop, 358, 1);
    EXPECT_EQ(held.hp, 358000000);
}

TEST_F(BattleTest, TheTenThousandthEternalFloorFightsWithStacksItCanHold) {
    BattleSetup setup = setupOf({{5013, 100}}, {{{1, 1}}});
    setup.eternalFloor = 10000;
    start(setup);
    ASSERT_FALSE(fight()->core().getEnemyStacks().empty());
    // A health value that had wrapped round would be negative or differ from the maximum.
    for (const CreatureInfo& stack : fight()->core().getEnemyStacks()) {
        EXPECT_GT(stack.count, 0) << stack.troop;
        EXPECT_GT(stack.hp, 0) << stack.troop;
        EXPECT_EQ(stack.hp, stack.getAttrMaxHp()) << stack.troop;
    }
    EXPECT_TRUE(logged("a stack can hold"));
    runToEnd();
    ASSERT_FALSE(events("blow").empty());
    for (const std::string& blow : events("blow")) {
        // A blow must take health away and may not leave less than zero. An absent delta reads as
        // 0 and fails too.
        EXPECT_LT(field(blow, "delta"), 0) << blow;
        EXPECT_GE(field(blow, "hp"), 0) << blow;
    }
}

TEST_F(BattleTest, AnAreaAttackerHitsEveryOpposingStack) {
    start(setupOf({{5015, 100}}, {{{12, 5}, {11, 5}, {10, 5}}}));
    ASSERT_TRUE(stepUntil([&] { return hasEvent("act"); }));
    EXPECT_EQ(field(events("act").front(), "target"), FightLayer::kAreaTarget);
    ASSERT_TRUE(stepUntil([&] { return events("blow").size() >= 3; }));
    std::set<int> defenders;
    for (const std::string& blow : events("blow")) {
        // The enemy stacks strike as well, so blows by others than party stack 1 are left out. The
        // set must then hold all three opponents, 101 to 103.
        if (field(blow, "attacker") == 1) defenders.insert(field(blow, "defender"));
    }
    EXPECT_EQ(defenders, (std::set<int>{101, 102, 103}));
}

TEST_F(BattleTest, SkillDescriptionsListTheSkillsOfAPlace) {
    start(lastingSetup());
    HeroData hero;
    hero.level = 2;
    hero.star = 1;
    hero.skill = {21, 1, 24, 0, 0};
    const tagTHeroSkillCfg* assistant = DataConfigMgr::GetInstance()->getHeroSkillCfg(21);
    std::string expected = std::string("内政技能21: 内政技能21的说明\n    ") + localLanguage(151) +
                           formatText("%s%s%d", getSkillEffectName(assistant->place, assistant->effect), "+", 30);
    // Place 1 lists skill 21 alone; an exact match also proves that 1 and 24 are left out. Place 0
    // lists all three, beginning with the same text.
    EXPECT_EQ(getSkillDes(hero, 1), expected);
    std::string all = getSkillDes(hero, 0);
    EXPECT_EQ(all.rfind(expected, 0), 0u);
    EXPECT_NE(all.find("\n重击: "), std::string::npos);
    EXPECT_NE(all.find("\n内政技能24: "), std::string::npos);
    // The choice is random, so 200 draws are checked: each must be an active skill with a target.
    for (int i = 0; i < 200; ++i) {
        const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(getRandomSkillId(true));
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->passive, 0);
        EXPECT_NE(skill->target, 0);
    }
}

}  // namespace
}  // namespace battle_test
