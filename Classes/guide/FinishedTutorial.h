// A save whose tutorial is done, for players who went through it elsewhere, tools and tests
// that are not about a new player (savetool finish-guides).
#pragma once

#include <string>
#include <vector>

// Marks every step of the step table done, in one save transaction.
void finishEveryGuideStep();
// Opens the save of the writable directory as the game does, with the tables under
// `resourceRoots`, marks every step done and writes the save back into its one file (a save the
// game started, so that the rest of it is a launch's). False with the reason when the tables or the save cannot be read. The player state
// stays loaded: a process that goes on to play resets it first (resetGameProcess).
bool finishTutorialInSave(const std::vector<std::string>& resourceRoots, std::string& error);
