// What the challenge modes ask of the city above them (its music), and the battle hooks they
// answer (the eternal trial's milestone rewards). The shell installs both at launch.
#pragma once

#include <functional>

namespace challenge_hooks {

// The city's music, restarted when a challenge battle returns to the city.
void setCityMusic(std::function<void()> play);
void playCityMusic();

}  // namespace challenge_hooks

// Installs the eternal trial's answers to the battle's milestone questions.
void installChallengeHooks();
