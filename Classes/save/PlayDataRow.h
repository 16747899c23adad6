// Reading numbers out of save rows (every value comes back as text).
#pragma once

#include <climits>
#include <cstdlib>
#include <string>

#include "save/DBUtil.h"

// The column as an int: decimals are truncated, values beyond the int range are clamped, and a
// missing or non-numeric column reads as 0.
inline int rowInt(const DbRow& row, const std::string& column) {
    auto found = row.find(column);
    if (found == row.end()) {
        return 0;
    }
    long long value = std::strtoll(found->second.c_str(), nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// Clamps a wide result into the int range.
inline int clampToInt(long long value) {
    return value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : static_cast<int>(value));
}
