// mapgen: tools for the game's Tiled maps.
#include <cstdio>
#include <cstring>
#include <string>

#include "BuildSettings.h"
#include "MapReport.h"
#include "engine/base/Log.h"
#include "engine/io/FileService.h"

namespace {

constexpr const char* kUsage =
    "usage: mapgen inspect FILE.tmx\n"
    "  inspect  print the map as the engine reads it, as JSON (object y from the bottom)\n"
    "  --help   this text\n"
    "Exit status: 0 done, 1 the map cannot be read, 2 usage.\n";

// For wrong calls: the text goes to stderr, so stdout carries only a map or requested help.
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
    // Help is recognised only as the sole argument; next to others it falls through to usage() and
    // exit code 2.
    if (argc == 2 && (command == "--help" || command == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Exactly one file is accepted; `inspect a.tmx b.tmx` is a usage error.
    if (command == "inspect" && argc == 3) {
        return mapgen::inspect(argv[2]);
    }
    return usage();
}
