// Floating "name+amount" tips of the city's income.
#pragma once

// Tag of the main scene once the city is shown; other scenes never carry it.
inline constexpr int kMainSceneTag = 1101;

bool isMainSceneRunning();

// "%s+%d" with the goods' name.
void addGainTip(int goods, int amount);
// The same, only while the main scene runs: income earned elsewhere arrives silently.
void addGainTipOnMainScene(int goods, int amount);
