// The one-time gem rewards of a map's exploration: one above 90 %, one at 100 %, or both at
// once when the map is complete before the first was taken.
#pragma once

namespace exploration {

constexpr int kTextReward = 450;
constexpr int kTextAllTaken = 442;

struct Reward {
    int gems = 0;  // 0: nothing to take
    bool marks90 = false;
    bool marks100 = false;
    const char* note = "";  // the gem change's reason
};

// What the reward button pays for a map at `percent` with the rewards already taken.
Reward rewardFor(int percent, bool taken90, bool taken100);
// Whether the map selection shows the reward button.
bool rewardOffered(int percent, bool taken90, bool taken100);

// Takes map m's reward at the percent read when the screen opened: pays, marks, and returns
// what was paid (gems 0 when nothing was due).
Reward takeReward(int map, int percent);

}  // namespace exploration
