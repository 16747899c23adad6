/*
 * Builds the text of each output file in memory first, then writes them all below the resources
 * directory. For each plan, buildWorldMap() returns the placed objects and fills ground, and
 * worldMapXml() needs both. A MapgenError from either stage becomes one line on stderr and status
 * 1.
 */
#include "Generate.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "MapPlan.h"
#include "MapgenError.h"
#include "TmxWriter.h"
#include "WorldLayout.h"
#include "map/WorldMapRules.h"

namespace mapgen {
namespace {

void writeFile(const std::string& path, const std::string& text) {
    // A directory that cannot be created is not reported here; opening the file below then fails
    // and names the path.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary);
    if (!out || !(out << text)) fail(path, "cannot write");
}

}  // namespace

int generate(const std::string& planPath, const std::string& resourcesDir) {
    try {
        const std::vector<MapPlan> plans = readPlan(planPath);
        std::vector<std::pair<std::string, std::string>> files;
        for (const MapPlan& plan : plans) {
            std::vector<int> ground;
            const std::vector<Placed> objects = buildWorldMap(plan, ground);
            files.push_back({worldmap::mapFile(plan.id), worldMapXml(plan, objects, ground)});
        }
        files.push_back({worldmap::kFogMapFile, fogMapXml()});
        files.push_back({worldmap::kOverviewFile, overviewXml(plans)});
        // A write that fails partway leaves the files written before it in place.
        for (const auto& [file, text] : files) writeFile(resourcesDir + "/" + file, text);
        std::printf("mapgen: wrote %zu world maps, %s and %s\n", plans.size(), worldmap::kFogMapFile,
                    worldmap::kOverviewFile);
        return 0;
    } catch (const MapgenError& error) {
        std::fprintf(stderr, "mapgen: %s: %s\n", error.where.c_str(), error.why.c_str());
        return 1;
    }
}

}  // namespace mapgen
