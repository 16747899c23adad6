// savetool: reads the game's encrypted save with the game's own key lookup and prints it as JSON;
// finish-guides marks the whole tutorial done in it.
#include <cstdio>
#include <filesystem>
#include <string>

#include "SaveReader.h"
#include "cli/CommandLine.h"
#include "engine/io/FileService.h"
#include "guide/FinishedTutorial.h"
#include "save/DBUtil.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr const char* kDescription =
    "savetool: reads DIR/gamedb, the game's encrypted save, without changing it; finish-guides is the\n"
    "one command that writes it.";

constexpr const char* kFooter =
    "The key is found as the game finds it: $BRENMARCH_DB_KEY, else the \"dbKey\" setting in\n"
    "DIR/settings.json, else the built-in default.\n"
    "Exit status: 0 done, 1 the save cannot be read or the query failed or was refused, 2 usage.";

int failure(const std::string& message) {
    std::fprintf(stderr, "savetool: %s\n", message.c_str());
    return cli::kExitFailed;
}

// The save directory isn't passed on here, only the asset root; main sets the directory on the
// FileService before calling this.
int finishGuides(const std::string& resources) {
    std::string error;
    return finishTutorialInSave({resources}, error) ? cli::kExitOk : failure(error);
}

}  // namespace

// Control runs from parsing through the directory and file checks to exactly one command.
// finish-guides branches off before the reader is opened, since it writes the save while a
// SaveReader only reads it.
int main(int argc, char** argv) {
    const auto parser = cli::makeApp("savetool", kDescription, kFooter);
    CLI::App& app = *parser;
    std::string writableDir;
    std::string query;
    app.add_option("--writable-dir", writableDir, "the directory of the save (required)")
        ->type_name("DIR")
        ->required()
        ->check(cli::kNonEmpty);
    app.require_subcommand(1);
    // Lets an option of the main command follow the subcommand, as in "savetool dump
    // --writable-dir DIR". Subcommands take this setting over when they are created, so it has to
    // come before the add_subcommand calls.
    app.fallthrough();
    CLI::App* dumpCommand = app.add_subcommand("dump",
                                               "the whole save as one JSON object: counters (macros), stocks\n"
                                               "(items), every table and the settings store (the dbKey setting\n"
                                               "is shown redacted)");
    CLI::App* sqlCommand = app.add_subcommand("sql", "one read-only query; its rows as a JSON array of objects");
    sqlCommand->add_option("QUERY", query, "the query (quote it)")->required();
    std::string resources = BRENMARCH_BUILD_RESOURCES;
    CLI::App* finishCommand = app.add_subcommand(
        "finish-guides",
        "marks every step of the tutorial done (item type 17) in the save, so that the game goes on\n"
        "with its tutorial behind it (for a new player: brenmarch --headless --frames 1 first)");
    finishCommand->add_option("--resources", resources, "the asset root holding data/bin (default: the build's)")
        ->type_name("DIR");
    // A status means the run ends here, with nothing on disk touched yet.
    if (auto status = cli::parse(app, argc, argv)) {
        return *status;
    }

    // With an error_code the filesystem tests return false instead of throwing, so an unreadable
    // path ends in the same message as a missing one.
    std::error_code fsError;
    if (!std::filesystem::is_directory(writableDir, fsError)) {
        return failure("no such directory: " + writableDir);
    }
    // Must come before writablePath() is read on the next line and before finishGuides runs.
    engine::FileService::instance().setWritablePath(writableDir);
    const std::string path = engine::FileService::instance().writablePath() + DBUtil::kFileName;
    // Guards both branches below: neither finish-guides nor the reader starts without an existing
    // save file.
    if (!std::filesystem::is_regular_file(path, fsError)) {
        return failure("no save at " + path);
    }
    if (finishCommand->parsed()) {
        return finishGuides(resources);
    }

    std::string error;
    auto reader = savetool::SaveReader::open(path, error);
    if (!reader) {
        return failure("cannot read the save: " + error);
    }
    std::string json;
    // Exactly one subcommand is required and finish-guides has already returned, so whatever is
    // not dump is sql and query has been filled in.
    const bool ok = dumpCommand->parsed() ? reader->dumpJson(json, error) : reader->queryJson(query, json, error);
    if (!ok) {
        return failure(error);
    }
    // Written by length, not as a C string, so a zero byte in the text would not cut the output
    // short.
    std::fwrite(json.data(), 1, json.size(), stdout);
    std::fputc('\n', stdout);
    return cli::kExitOk;
}
