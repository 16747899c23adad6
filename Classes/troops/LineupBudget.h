// The soldier lineup's rules: how many units of a troop may march within the heroes'
// leadership and the limit of nine marching troop types.
#pragma once

#include <vector>

namespace lineup {

constexpr int kMaxMarchingTypes = 9;
constexpr int kTextTooManyTypes = 139;
constexpr int kTextOverLeadership = 140;

// The party as the lineup sees it: total and used leadership, troop types marching.
struct Budget {
    int total = 0;
    int used = 0;
    int marchingTypes = 0;
};

// One troop's row: leadership per unit, units marching, units owned (home + marching).
struct Row {
    int cost = 1;
    int marching = 0;
    int owned = 0;
};

// The new marching count and the text to show (0 for none).
struct Change {
    int marching = 0;
    int message = 0;
};

Change addOne(const Budget& budget, const Row& row);
Change removeOne(const Row& row);
// The slider at `percent` of the owned units. Over the budget the count stops at the largest
// that fits.
Change slideTo(const Budget& budget, const Row& row, int percent);

// The fill button: the marching count of each row after moving home units in row order while
// leadership is left, never more than nine marching types.
std::vector<int> fill(const Budget& budget, const std::vector<Row>& rows);

}  // namespace lineup
