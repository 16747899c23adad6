// Drawing random skills and describing a hero's skills.
#pragma once

#include <string>

struct HeroData;
struct tagTHeroSkillCfg;

// The text that leads an assistant skill's effect line.
constexpr int kSkillEffectText = 151;

// A skill id 1..69 uniformly; with activeOnly, redrawn until the skill is not passive and has a
// target type.
int getRandomSkillId(bool activeOnly);

// The skill's localized name; empty for an unknown id.
const char* getSkillName(int skillId);

// The hero's skills whose place is `place` (any place for 0), in slot order, one entry each:
// name, ": ", description, and for assistant skills the effect line.
std::string getSkillDes(const HeroData& hero, int place);

// |int(V x (2L - 1) x M)| of an assistant skill at grade L and star `star` (half for skill 83).
int assistantSkillValue(const tagTHeroSkillCfg& skill, int grade, int star);
// "+" when V >= 1, else "-".
const char* skillValueSign(const tagTHeroSkillCfg& skill);
