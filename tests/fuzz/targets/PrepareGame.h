// The game for fuzz targets that reach its rules: the fixture tables copied into a temporary
// asset root, a save in a temporary writable directory, no servers. Once per process; the
// temporary directory (assets/, save/) is returned.
#pragma once

#include <string>

namespace fuzz {

std::string prepareGame();

}  // namespace fuzz
