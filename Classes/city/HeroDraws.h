// Random draws shared by generated tavern heroes and equipment pieces.
#pragma once

#include <array>
#include <vector>

// The seven rollable attributes, in draw order.
enum RolledAttribute { kShanbi, kHp, kResis, kDamage, kLuck, kBaoji, kSpeed, kRolledAttributeCount };

using RolledAttributes = std::array<int, kRolledAttributeCount>;

// `count` distinct attributes, each picked uniformly among those not picked yet and set to
// lo + random % (hi - lo + 1); the others stay 0.
RolledAttributes rollAttributes(int count, int lo, int hi);

// The low end of a rolled range: the whole part of `product` when it exceeds 1, else 1; the high
// end: the whole part of lo x 1.5 when it exceeds 2, else 2.
int rolledLow(double product);
int rolledHigh(int lo);

// A skill id 1..69, uniformly (passive and active skills alike).
int drawAnySkillId();

// Every key of a table with 16-bit keys whose lookup finds a row, ascending.
template <typename Lookup>
std::vector<int> tableKeys(Lookup lookup) {
    std::vector<int> keys;
    for (int key = 0; key <= 0xFFFF; ++key) {
        if (lookup(static_cast<unsigned short>(key)) != nullptr) {
            keys.push_back(key);
        }
    }
    return keys;
}
