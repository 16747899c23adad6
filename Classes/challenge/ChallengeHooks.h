// The battle hooks the challenge modes answer: the eternal trial's milestone rewards. The shell
// installs them at launch.
#pragma once

// Installs the eternal trial's answers to the battle's milestone questions.
void installChallengeHooks();
