// mapgen: tools for the game's Tiled maps.
#include <cstdio>
#include <cstring>
#include <string>

#include "BuildSettings.h"
#include "Generate.h"
#include "MapReport.h"
#include "engine/base/Log.h"
#include "engine/io/FileService.h"

namespace {

constexpr const char* kUsage =
    "usage: mapgen inspect FILE.tmx\n"
    "       mapgen generate PLAN RESOURCES_DIR\n"
    "  inspect   print the map as the engine reads it, as JSON (object y from the bottom)\n"
    "  generate  write the world maps, the fog map and the overview from the plan\n"
    "            (content/maps-src/campaign.txt) below RESOURCES_DIR; same plan, same files\n"
    "  --help    this text\n"
    "Exit status: 0 done, 1 the map or the plan cannot be read or a file not written, 2 usage.\n";

int usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    engine::Log::setEcho(true);
    // Shipped maps may be stored encrypted like every other asset.
    engine::FileService::instance().setAssetDecryption(build_settings::kAssetSignature, build_settings::kAssetKey);
    const std::string command = argv[1];
    if (argc == 2 && (command == "--help" || command == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == "inspect" && argc == 3) {
        return mapgen::inspect(argv[2]);
    }
    if (command == "generate" && argc == 4) {
        return mapgen::generate(argv[2], argv[3]);
    }
    return usage();
}
