// When the city offers a random event: after 80 s on the main scene, with no panel open, at most
// once a minute, with a 20 % chance per second. The pop-up itself belongs to the random-event
// screen, which installs itself as the presenter; without one a due offer is only logged.
#pragma once

#include <functional>
#include <vector>

// The pop-up on the running scene: tag and depth.
inline constexpr int kRandomEventTag = 112;
inline constexpr int kRandomEventDepth = 9998;

// Opens the pop-up of the event on the running scene (tag kRandomEventTag, depth
// kRandomEventDepth).
using RandomEventPresenter = std::function<void(int eventId)>;
void setRandomEventPresenter(RandomEventPresenter presenter);

// The events the player may meet now, ascending: lowest map reached (counter 9), a gift (kind 5)
// only until it has been taken (setting "song<subject>"), no gamble (kind 1) in review mode.
std::vector<int> eligibleRandomEvents();

// One main-scene second at `now` (PlayData::mainSceneSeconds already counted): offers an event
// when one is due (PlayData::lastRandomEventTime = now). True when one was due.
bool offerRandomEventIfDue(int now);
