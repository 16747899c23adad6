/*
 * Turns a stack's base, bonus and buff values into its speed, maximum health, action interval and
 * remaining units.
 */
#include "battle/CreatureInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// With k above 0 the factor stays between 0 and 2: base 100 and k 800 give 150 for m = 800 and 50
// for m = -800.
int scaledAttribute(const CreatureInfo& stack, int type, double k) {
    double m = double(stack.bonus[type]) + double(stack.buff[type]);
    return int(double(stack.base[type]) * (1.0 + m / (std::fabs(m) + k)));
}

}  // namespace

int CreatureInfo::getAttrSpeed() const {
    int speed = scaledAttribute(*this, attrtype::kSpeed, 800.0);
    return speed < 0 ? 0 : speed;
}

int CreatureInfo::getAttrMaxHp() const {
    return scaledAttribute(*this, attrtype::kMaxHealth, 300.0);
}

float CreatureInfo::actionInterval() const {
    int speed = getAttrSpeed();
    return speed > 0 ? 100000.0f / float(speed) : std::numeric_limits<float>::infinity();
}

int CreatureInfo::countAt(int health) const {
    if (health <= 0) {
        return 0;
    }
    int maxHp = getAttrMaxHp();
    if (maxHp <= 0) {
        return initialCount;
    }
    // Ten units with 101 of 1000 health left count as ceil(1.01) = 2.
    int units = int(std::ceil(double(initialCount) * double(health) / double(maxHp)));
    return std::clamp(units, 1, initialCount);
}
