// `mapgen inspect FILE.tmx`: the map as the engine reads it, as one JSON object on stdout.
#pragma once

#include <string>

namespace mapgen {

// Returns the process exit code: 0 printed, 1 the map was refused (reason on stderr).
int inspect(const std::string& file);

}  // namespace mapgen
