// Random draws shared by generated tavern heroes and equipment pieces.
#pragma once

#include <array>

namespace rolled {
// The seven rollable attributes, in draw order, named by their save columns.
enum Attribute { kShanbi, kHp, kResis, kDamage, kLuck, kBaoji, kSpeed, kCount };
}  // namespace rolled

using RolledAttributes = std::array<int, rolled::kCount>;

// `count` distinct attributes, each picked uniformly among those not picked yet and set to
// lo + random % (hi - lo + 1); the others stay 0.
RolledAttributes rollAttributes(int count, int lo, int hi);

// Copies rolled values into a record's attribute fields of the same names.
template <typename Record>
void applyRolled(const RolledAttributes& values, Record& record) {
    record.shanbi = values[rolled::kShanbi];
    record.hp = values[rolled::kHp];
    record.resis = values[rolled::kResis];
    record.damage = values[rolled::kDamage];
    record.luck = values[rolled::kLuck];
    record.baoji = values[rolled::kBaoji];
    record.speed = values[rolled::kSpeed];
}

// The low end of a rolled range: the whole part of `product` when it exceeds 1, else 1; the high
// end: the whole part of lo x 1.5 when it exceeds 2, else 2.
int rolledLow(double product);
int rolledHigh(int lo);

// A skill id 1..69, uniformly (passive and active skills alike).
int drawAnySkillId();
