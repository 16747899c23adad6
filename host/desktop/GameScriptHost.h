// What a script runner asks of the game (its world map, guides and save), beside the host's own
// back key and background and foreground.
#pragma once

#include <functional>

#include "Script.h"

ScriptRunner::Host gameScriptHost(std::function<void()> backKey, std::function<void()> background,
                                  std::function<void()> foreground);
