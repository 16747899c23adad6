// `mapgen generate PLAN RESOURCES_DIR`: writes the world maps, the fog map and the overview.
#pragma once

#include <string>

namespace mapgen {

// 0 when every file is written; 1 (with the place and reason on stderr) when the plan is bad or a
// file cannot be written. Nothing is written unless every map could be built.
int generate(const std::string& planPath, const std::string& resourcesDir);

}  // namespace mapgen
