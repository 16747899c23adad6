// A hero's skill page rules: learning from a skill book, fusing two skills into one and breaking
// the active battle skills through into a higher-tier one. Each pays and changes the hero in one
// save transaction and answers false, changing nothing, when the price cannot be paid.
#pragma once

// A skill that is neither passive nor without a target.
bool isActiveBattleSkill(int skillId);
// The hero's slots holding active battle skills.
int activeSkillCount(int seq);

// Gems for the next fusion / breakthrough of a hero that has done `done` of them.
int fusionPrice(int done);
int breakthroughPrice(int done);

// What a breakthrough of n (2..5) active skills gives for the roll r (0..99): skill 70..73 of
// tier 2..5, or tier 1 with skill 0 for a random active skill.
struct BreakthroughResult {
    int skill = 0;
    int tier = 1;
};
BreakthroughResult breakthroughResult(int activeSkills, int roll);

// One skill book for a random new skill; counts the learning.
bool learnSkillFromBook(int seq);
// Fuses skills a and b into a random skill the hero does not have; its id, or 0.
int fuseSkills(int seq, int a, int b);
// Replaces every active battle skill by the breakthrough's skill for the roll; the result, with
// skill 0 when nothing happened.
BreakthroughResult breakThroughSkills(int seq, int roll);
