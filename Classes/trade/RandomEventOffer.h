// When the city offers a random event: after 80 s on the main scene, with no panel open, at most
// once a minute, with a 20 % chance per second. The offer opens RandomLayer on the running scene.
#pragma once

#include <vector>

// The pop-up on the running scene: tag and depth.
inline constexpr int kRandomEventTag = 112;
inline constexpr int kRandomEventDepth = 9998;

// The events the player may meet now, ascending: lowest map reached (counter 9), a gift (kind 5)
// only until it has been taken (setting "song<subject>"), no gamble (kind 1) in review mode.
std::vector<int> eligibleRandomEvents();

// One main-scene second at `now` (PlayData::mainSceneSeconds already counted): offers an event
// when one is due (PlayData::lastRandomEventTime = now). True when one was due.
bool offerRandomEventIfDue(int now);
