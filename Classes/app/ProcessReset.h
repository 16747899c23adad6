// Puts the game library's process-wide state back to how a new process finds it. Whole-game tests
// call it between runs, as a restart on the same device would.
#pragma once

#include <string>

// No player state and the save closed; settings read again from `writableDir`, which becomes the
// writable directory; no trusted time; the economy tick's timers, analytics, host events, the
// screen and world-map hooks, the random-event presenter, the red-envelope test, the server reply
// hooks, queued toasts and the layout cache all empty. What the host configures (search paths,
// servers, the host bridge), the clock and the random seed are left to the caller. Subsystems
// install their hooks at launch (AppDelegate), never at static initialisation, so that they
// survive this reset in a relaunch.
void resetGameProcess(const std::string& writableDir);
