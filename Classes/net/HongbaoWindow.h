// The built-in red-envelope event: a fixed festival window that tester accounts always see.
#pragma once

#include "save/JieriData.h"

inline constexpr int kHongbaoStart = 1484841600;
inline constexpr int kHongbaoEnd = 1486742399;

// A tester account at any time; anyone else while the trusted time `now` (0: unknown) is
// strictly inside the window.
bool isHongbaoWindowOpen(bool testAccount, int now);
// isHongbaoWindowOpen for this account and the game clock.
bool isHongbaoAvaible();
// The event as the purchase flow sees it: a top-up event over the window, from 0 for a tester.
JieriData hongbaoActivity(bool testAccount);
