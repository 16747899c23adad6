// How the economy reports to the player: floating "name+amount" tips of its income and the
// confirm-only message of a reward.
#pragma once

#include <string>

// The running scene is the city (kMainSceneTag).
bool isMainSceneRunning();

// "%s+%d" with the goods' name.
void addGainTip(int goods, int amount);
// The same, only while the main scene runs: income earned elsewhere arrives silently.
void addGainTipOnMainScene(int goods, int amount);

// A modal message with only a confirm button, at depth 999 on the running scene.
void showConfirmMessage(const std::string& text);
