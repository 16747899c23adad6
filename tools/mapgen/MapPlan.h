// The world-map plan (content/maps-src/campaign.txt): one line per map, keys as its header says.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mapgen {

constexpr int kFogSize = 100;  // tiles; wider and taller than every world map plus one

struct MapPlan {
    int id = 0;
    int width = 0, height = 0;
    std::string theme;
    int camps = 0, equip = 0, res = 0, blocks = 0, shadows = 0;
    std::vector<int> strongholds;
    std::map<int, std::pair<int, int>> fixed;
    std::vector<int> fieldCamps;
    int line = 0;
};

// The plans in file order. Throws MapgenError naming the line of a bad entry or a map listed twice.
std::vector<MapPlan> readPlan(const std::string& path);

}  // namespace mapgen
