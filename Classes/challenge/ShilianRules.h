// The trial ground's rules: three daily tries at three difficulties, each a one-wave battle against
// a random monster group of that difficulty's map, and the win's gold, equipment and gems.
//
// What a kill of the process can and cannot do: the try and the battle's reward level (counter 402)
// are saved together before the battle scene is pushed, so a battle always costs its try; the win's
// rewards and its win counter are one transaction run once by the win callback, so a win is paid
// at most once (a kill between the victory screen and its closing loses that win's trial reward,
// never the try and never twice).
#pragma once

#include <string>
#include <vector>

#include "challenge/ShilianWaves.h"

namespace shilian {

constexpr int kTriesPerDay = 3;
constexpr int kRefillGems = 30;

// Pays the refill (item 2, -30) and sets the tries to 3; false (nothing changed) when the gems are
// not held or the save refused.
bool refillTries();
// Spends a try and records the battle's reward level, as one transaction.
bool spendTry(int difficulty);
// After a lost battle: the reward level no longer applies to a later battle.
void forgetRewardLevel();

// What one win pays, in its order: gold, then maybe equipment, then maybe gems.
struct WinReward {
    int gold = 0;
    int equipQuality = 0;  // 0: none
    int gems = 0;
};
WinReward rollWin(int difficulty);
// Pays the win and counts it (counter 53 + difficulty) as one transaction, then runs the
// achievement check; the text the player is shown ("" when the save refused).
std::string payWin(int difficulty, const WinReward& reward);

}  // namespace shilian
