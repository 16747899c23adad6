// The attribute vocabulary shared by heroes, equipment, troops, skills, sets and battle, and the
// language-table names of attributes, slots, targets, grades and counts.
#pragma once

#include <array>
#include <string>

struct EquipData;
struct HeroData;
struct JiuguanHeroData;

// Attribute types (troop, skill, set and item tables; battle arrays). 0, 2 and 3 carry nothing.
namespace attrtype {
constexpr int kHit = 1;
constexpr int kDodge = 4;
constexpr int kHealth = 5;
constexpr int kResistance = 6;
constexpr int kDamage = 7;
constexpr int kHeal = 8;
constexpr int kSpeed = 9;
constexpr int kLeadership = 10;
constexpr int kLuck = 11;
constexpr int kCritical = 12;
constexpr int kMaxHealth = 13;
constexpr int kAttack = 14;
constexpr int kStun = 15;
constexpr int kLeadership2 = 16;
constexpr int kCount = 17;  // arrays indexed by type
}  // namespace attrtype

// Skill records: `kind` 1 is an assistant skill (a bonus where its hero is posted), `valueKind`
// 1 a percentage.
namespace skillkind {
constexpr int kAssistant = 1;
}
namespace skillvalue {
constexpr int kPercent = 1;
}

// Hero attribute index: the display order of hero and equipment attributes.
namespace heroattr {
enum Index { kHit, kDodge, kHealth, kResistance, kDamage, kHeal, kLeadership, kLuck, kCritical, kSpeed, kCount };
}  // namespace heroattr

using HeroAttrValues = std::array<int, heroattr::kCount>;
using AttrByType = std::array<int, attrtype::kCount>;

// Attribute type -> hero attribute index; any type without one logs the assertion line and
// gives 0.
int attrTypeTransfer(int type);

// The stored attributes by hero attribute index.
HeroAttrValues heroAttrValues(const HeroData& hero);
HeroAttrValues equipAttrValues(const EquipData& piece);
HeroAttrValues jiuguanAttrValues(const JiuguanHeroData& hero);
// The attribute type of a hero attribute index.
int typeOfHeroAttr(int index);
// The stored attributes scaled by the star multiplier, by attribute type (what a hero without
// equipment brings to battle).
AttrByType storedAttrTotals(const HeroData& hero);

const char* getAttrName(int type);
const char* getHeroAttrName(int index);
const char* getEquipAttrName(int index);
const char* getEquipPlaceName(int slot);
const char* getTargetName(int target);
const char* getHeroLevelDes(int level);
const char* getSkillEffectName(int kind, int n);
// The name of a quantity band (1, 2..5, 6..10, … 1000 and more).
const char* getCountDes(int n);
// A literal rank text for 1..99 ("中级" … "史诗"); 0 and 100 and more "传说".
const char* getLevelDes(int n);
