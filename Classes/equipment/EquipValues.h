// What enhancement does to a piece: its attribute values by enhance level 0..6 and the
// enhancement stones each level costs.
#pragma once

constexpr int kMaxEnhanceLevel = 6;

// An attribute value at enhance level `enhance`: 0 for value <= 0; level 6 adds
// max(2.4 x value, 12), other levels max(0.2 x value x level, 2 x level) (single precision,
// truncated at the end; level 0 gives the value).
int getEquipValue(int value, int enhance);

// Stones to go from level n - 1 to n (9999 outside 1..6).
int getStarUpQianghuashiCount(int n);
// Stones spent to reach level n from 0 (0 for n <= 0).
int getUsedQianghuashiCount(int n);
