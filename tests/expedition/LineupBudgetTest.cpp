// The soldier lineup's leadership budget and the limit of nine marching troop types.
#include <gtest/gtest.h>

#include <vector>

#include "troops/LineupBudget.h"

namespace {

using lineup::Budget;
using lineup::Change;
using lineup::Row;

// Checks the lineup arithmetic as plain functions on values, with no city or save behind them. A
// Budget holds total leadership, leadership in use and the number of marching types; a Row holds
// the cost of a unit, the units marching and the units owned, marching ones included. A step
// returns the row's new marching count and a text number, 0 for no message, while fill returns one
// count per row.
struct StepCase {
    const char* what;
    Budget budget;
    Row row;
    int percent;  // < 0: the plus button; 101: the minus button; else the slider
    Change expected;
};

TEST(LineupBudget, PlusMinusAndSliderStayWithinLeadershipAndNineTypes) {
    // Plus at 8 of 10 used with cost 2 just fits; at 9 it would need 11 and is refused. A slider
    // at 100 % with 1 of 10 used and one unit marching has 9 left, enough for 4 more at cost 2, so
    // it stops at 5. Half of 7 units is 3.
    const StepCase cases[] = {
        {"plus adds one", {10, 4, 1}, {2, 1, 5}, -1, {2, 0}},
        {"plus over the budget", {10, 9, 1}, {2, 1, 5}, -1, {1, lineup::kTextOverLeadership}},
        {"plus exactly to the budget", {10, 8, 1}, {2, 1, 5}, -1, {2, 0}},
        {"plus with every unit marching", {10, 2, 1}, {2, 1, 1}, -1, {1, 0}},
        {"plus on a tenth type", {50, 9, 9}, {1, 0, 5}, -1, {0, lineup::kTextTooManyTypes}},
        {"plus on a type already marching with nine", {50, 9, 9}, {1, 1, 5}, -1, {2, 0}},
        {"minus", {10, 4, 1}, {2, 1, 5}, 101, {0, 0}},
        {"minus at zero", {10, 0, 0}, {2, 0, 5}, 101, {0, 0}},
        {"slider within the budget", {100, 0, 0}, {3, 0, 10}, 50, {5, 0}},
        {"slider down", {100, 30, 1}, {3, 10, 10}, 20, {2, 0}},
        {"slider beyond the budget stops at what fits", {10, 1, 1}, {2, 1, 10}, 100, {5, lineup::kTextOverLeadership}},
        {"slider beyond the budget with nothing left", {10, 10, 1}, {2, 1, 10}, 100, {1, lineup::kTextOverLeadership}},
        {"slider on a tenth type goes back to 0", {50, 9, 9}, {1, 0, 10}, 60, {0, lineup::kTextTooManyTypes}},
        {"slider rounds down", {100, 0, 0}, {1, 0, 7}, 50, {3, 0}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        Change got;
        if (c.percent < 0) {
            got = lineup::addOne(c.budget, c.row);
        } else if (c.percent > 100) {
            // Taking a unit away can only free leadership, so removeOne needs no budget.
            got = lineup::removeOne(c.row);
        } else {
            got = lineup::slideTo(c.budget, c.row, c.percent);
        }
        EXPECT_EQ(got.marching, c.expected.marching);
        EXPECT_EQ(got.message, c.expected.message);
    }
}

TEST(LineupBudget, FillMovesHomeUnitsInOrderUntilLessThanOneLeadershipIsLeft) {
    struct FillCase {
        const char* what;
        Budget budget;
        std::vector<Row> rows;
        std::vector<int> expected;
    };
    // In the first case 4 units at cost 1 leave 6, which pays for 3 at cost 2 and nothing for the
    // last row. In the second, 2 more units bring the first row to 5 and leave 5, enough for one
    // at cost 3.
    const FillCase cases[] = {
        {"first rows take the budget", {10, 0, 0}, {{1, 0, 4}, {2, 0, 5}, {1, 0, 9}}, {4, 3, 0}},
        {"rows already marching keep their units", {10, 3, 1}, {{1, 3, 5}, {3, 0, 5}}, {5, 1}},
        {"a row too dear is skipped, a cheaper one after it fills", {5, 0, 0}, {{6, 0, 5}, {1, 0, 9}}, {0, 5}},
        {"nothing left", {6, 6, 1}, {{1, 6, 9}, {1, 0, 9}}, {6, 0}},
        {"no tenth type", {100, 9, 9}, {{1, 1, 2}, {1, 0, 5}}, {2, 0}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lineup::fill(c.budget, c.rows), c.expected);
    }
}

}  // namespace
