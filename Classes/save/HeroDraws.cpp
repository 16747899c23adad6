/*
 * Draws random attributes and skills without touching any save state; callers derive a range with
 * rolledLow and rolledHigh and pass it to rollAttributes.
 */
#include "save/HeroDraws.h"

#include <cstddef>
#include <vector>

#include "engine/base/Random.h"

namespace {

constexpr int kDrawnSkills = 69;

}  // namespace

RolledAttributes rollAttributes(int count, int lo, int hi) {
    RolledAttributes values{};
    std::vector<int> open;
    for (int attribute = 0; attribute < rolled::kCount; ++attribute) {
        open.push_back(attribute);
    }
    // A picked attribute leaves `open`, so none is drawn twice, and a count above seven stops once
    // the list is empty.
    for (int i = 0; i < count && !open.empty(); ++i) {
        const size_t pick = engine::Random::next() % open.size();
        values[open[pick]] = lo + engine::Random::below(hi - lo + 1);
        open.erase(open.begin() + static_cast<long>(pick));
    }
    return values;
}

int rolledLow(double product) {
    return product > 1 ? static_cast<int>(product) : 1;
}

// For lo of 1 or more the result exceeds lo, as the modulus in rollAttributes needs: 1 gives 2, 3
// gives 4.
int rolledHigh(int lo) {
    const double product = lo * 1.5;
    return product > 2 ? static_cast<int>(product) : 2;
}

int drawAnySkillId() {
    return 1 + engine::Random::below(kDrawnSkills);
}
