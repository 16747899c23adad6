/*
 * Works out marching counts from plain numbers, without touching the save or the screen. The
 * single-row functions return the count to store and a text number for the caller to show, and
 * fill() handles all rows in one pass. Leadership and the type limit restrict only increases, so
 * lowering a count goes through even when the budget is overdrawn.
 */
#include "troops/LineupBudget.h"

#include <algorithm>
#include <cstdint>

namespace lineup {
namespace {

bool typeLimitReached(const Budget& budget, const Row& row) {
    // A type that already marches may grow at the limit; only a row still at 0 would add a type.
    return row.marching == 0 && budget.marchingTypes >= kMaxMarchingTypes;
}

int unitCost(const Row& row) {
    // A cost of 0 or less counts as 1, which also keeps the divisions below from dividing by zero.
    return std::max(row.cost, 1);
}

}  // namespace

Change addOne(const Budget& budget, const Row& row) {
    if (typeLimitReached(budget, row)) {
        return {row.marching, kTextTooManyTypes};
    }
    if (budget.total < budget.used + unitCost(row)) {
        return {row.marching, kTextOverLeadership};
    }
    if (row.marching >= row.owned) {
        return {row.marching, 0};
    }
    return {row.marching + 1, 0};
}

Change removeOne(const Row& row) {
    return {row.marching > 0 ? row.marching - 1 : 0, 0};
}

Change slideTo(const Budget& budget, const Row& row, int percent) {
    // The product is taken in 64 bits so that a large stock times 100 can't overflow. The result
    // rounds down: 55 percent of 7 units is 3.
    const int wanted = static_cast<int>(static_cast<int64_t>(row.owned) * std::clamp(percent, 0, 100) / 100);
    if (wanted <= row.marching) {
        return {wanted, 0};
    }
    if (typeLimitReached(budget, row)) {
        return {0, kTextTooManyTypes};
    }
    const int64_t extra = static_cast<int64_t>(unitCost(row)) * (wanted - row.marching);
    if (budget.total < budget.used + extra) {
        // With total 100, used 90, cost 3, 2 marching and 8 wanted, 18 more are needed but 10 are
        // free: 10 / 3 = 3, so 5 march. An overdrawn budget adds 0.
        const int fits = (budget.total - budget.used) / unitCost(row);
        return {row.marching + std::max(fits, 0), kTextOverLeadership};
    }
    return {wanted, 0};
}

std::vector<int> fill(const Budget& budget, const std::vector<Row>& rows) {
    std::vector<int> marching;
    marching.reserve(rows.size());
    int free = budget.total - budget.used;
    int types = budget.marchingTypes;
    for (const Row& row : rows) {
        int count = row.marching;
        const int home = row.owned - row.marching;
        if (free >= 1 && home > 0 && (count > 0 || types < kMaxMarchingTypes)) {
            // With 10 leadership free, cost 4 and 5 units at home, 2 units move and 2 leadership
            // remain for the cheaper rows that follow.
            const int moved = std::min(home, free / unitCost(row));
            if (moved > 0) {
                types += count == 0 ? 1 : 0;
                count += moved;
                free -= moved * unitCost(row);
            }
        }
        // Each row gets an entry, changed or not, because the caller matches results to rows by
        // index.
        marching.push_back(count);
    }
    return marching;
}

}  // namespace lineup
