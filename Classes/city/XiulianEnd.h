// The end of a hero's training on the training ground: counter 410 holds the hero (seq) in
// training, counter 409 the end time.
#pragma once

#include <string>

// A skill drawn for a finished training and the message format announcing it (hero name, skill
// name).
struct XiulianSkill {
    int skill = 0;
    const char* format = "";
};

// One draw: r = random % 100; 0..49 a skill 1..69, 50..64 skill 70, 65..74 71, 75..83 72,
// 84..89 73, 90..99 a skill 74..84.
XiulianSkill drawXiulianSkill();

// When a training has ended by `now`: the hero goes idle, the counters are cleared, the hero
// learns a drawn skill it does not have yet and the message is shown. False when no training
// ended.
bool finishXiulianIfDue(int now);

// The message of a finished training, as shown.
std::string xiulianMessage(int seq, const XiulianSkill& drawn);
