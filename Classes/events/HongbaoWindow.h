// The built-in red-envelope event: a fixed festival window that tester accounts always see.
#pragma once

inline constexpr int kHongbaoStart = 1484841600;
inline constexpr int kHongbaoEnd = 1486742399;

// A tester account, or the trusted time strictly inside the window.
bool isHongbaoAvaible();
