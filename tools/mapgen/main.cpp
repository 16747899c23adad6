// mapgen: tools for the game's Tiled maps.
#include <cstdio>
#include <string>

#include "BuildSettings.h"
#include "Generate.h"
#include "MapReport.h"
#include "cli/CommandLine.h"
#include "engine/base/Log.h"
#include "engine/io/FileService.h"

// Turns the command line into one call of generate or inspect and returns its result as the exit
// status.
int main(int argc, char** argv) {
    const auto parser =
        cli::makeApp("mapgen", "mapgen: tools for the game's Tiled maps.",
                     "Exit status: 0 done, 1 the map or the plan cannot be read or a file not written, 2 usage.");
    CLI::App& app = *parser;
    app.require_subcommand(1);
    std::string mapFile;
    CLI::App* inspectCommand =
        app.add_subcommand("inspect", "print the map as the engine reads it, as JSON (object y from the bottom)");
    inspectCommand->add_option("FILE.tmx", mapFile, "a Tiled map")->required();
    std::string plan;
    std::string resources;
    CLI::App* generateCommand = app.add_subcommand(
        "generate",
        "write the world maps, the fog map and the overview from the plan (content/maps-src/campaign.txt) below "
        "RESOURCES_DIR; same plan, same files");
    generateCommand->add_option("PLAN", plan, "the campaign plan")->required();
    generateCommand->add_option("RESOURCES_DIR", resources, "the asset root the maps are written below")->required();
    // The option variables get their values here. A returned status ends the run before either
    // command starts.
    if (auto status = cli::parse(app, argc, argv)) {
        return *status;
    }
    engine::Log::setEcho(true);
    // Shipped maps may be stored encrypted like every other asset.
    engine::FileService::instance().setAssetDecryption(build_settings::kAssetSignature, build_settings::kAssetKey);
    if (generateCommand->parsed()) {
        return mapgen::generate(plan, resources);
    }
    // Exactly one subcommand is required above, so if it was not generate it was inspect.
    return mapgen::inspect(mapFile);
}
