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

// The low end of a rolled range: the whole part of `product` when it exceeds 1, else 1; the high
// end: the whole part of lo x 1.5 when it exceeds 2, else 2.
int rolledLow(double product);
int rolledHigh(int lo);

// A skill id 1..69, uniformly (passive and active skills alike).
int drawAnySkillId();
