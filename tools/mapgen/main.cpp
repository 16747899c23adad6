// mapgen: tools for the game's Tiled maps.
#include <cstdio>
#include <cstring>
#include <string>

#include "BuildSettings.h"
#include "InspectCommand.h"
#include "engine/base/Log.h"
#include "engine/io/FileService.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: mapgen inspect FILE.tmx\n"
                 "  inspect  print the map as the engine reads it, as JSON (object y from the bottom)\n");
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
    if (command == "inspect" && argc == 3) {
        return mapgen::inspect(argv[2]);
    }
    return usage();
}
