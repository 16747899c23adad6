// battlesim: runs one battle on the battle core, with no scene and no save, and prints its log
// (see --help).
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "AssetRoots.h"
#include "CoreRun.h"
#include "cli/CommandLine.h"

namespace {

constexpr const char* kDescription =
    "battlesim: runs one battle on the battle's rules alone (no screen, no save), with fixed 1/60 s\n"
    "frames, and prints the battle log (one JSON object a line) to standard output, or into\n"
    "OUT.jsonl with --log.";

// This text describes the keys parseBattleSetup reads and the statuses main returns, so a change
// to either belongs here too.
constexpr const char* kFooter =
    "The setup (JSON; every key optional except \"soldiers\" and \"waves\", which an eternal-trial or\n"
    "trial-ground battle rolls):\n"
    "  seed, heroes [{position, template, grade, star, attributes{hit, dodge, health, resistance,\n"
    "  damage, leadership, luck, critical, heal, speed}, skills [5 ids], equipment [{slot, item,\n"
    "  enhance, attributes}]}], soldiers [{troop, count}], waves [[{troop, count}], ...] (1..5),\n"
    "  wall, enemyHeroes, eternalFloor (> 0: an eternal-trial battle on that floor), bossHealth\n"
    "  (the boss's kept health), trialGround (0..2: a trial-ground battle of that difficulty, its\n"
    "  wave rolled), map (maps 1..map open: the speeds), potions (held, default 3),\n"
    "  touches [{frame, button: \"potion\" | \"speed\"}] (after that many frames)\n"
    "Exit status: 0 after the \"end\" line; 2 for bad options or a bad setup; 1 when the battle\n"
    "cannot run or does not end.";

}  // namespace

// Reads the options, then the setup, then opens the log and runs the battle; each stage returns
// its own exit status on failure. Problems go to stderr, so standard output carries nothing but
// log lines when no --log is given.
int main(int argc, char** argv) {
    const auto parser = cli::makeApp("battlesim", kDescription, kFooter);
    CLI::App& app = *parser;
    std::string setupPath;
    std::string logPath;
    std::string resources;
    // -1 and 0 stand for "not given": the range and member checks below refuse both as option
    // values, so they can't be confused with a user's choice.
    int64_t seed = -1;
    int speed = 0;
    app.add_option("--setup", setupPath, "the battle (JSON, see below)")
        ->type_name("FILE")
        ->required()
        ->check(cli::kNonEmpty);
    app.add_option("--seed", seed, "overrides the setup's seed (0 to 2147483647)")
        ->type_name("N")
        ->check(CLI::Range(int64_t{0}, int64_t{2147483647}));
    app.add_option("--speed", speed, "battle speed 1, 2 or 4 before the battle starts")
        ->type_name("S")
        ->check(CLI::IsMember({1, 2, 4}));
    app.add_option("--log", logPath, "write the log lines there instead of standard output")
        ->type_name("FILE")
        ->check(cli::kNonEmpty);
    app.add_option("--resources", resources, "an asset root searched before the built game's (e.g. other tables)")
        ->type_name("DIR")
        ->check(cli::kNonEmpty);
    // A status here means the program ends: 0 after --help, 2 after a usage error. The message has
    // already been printed by then.
    if (auto status = cli::parse(app, argc, argv)) {
        return *status;
    }
    std::ifstream file(setupPath);
    if (!file) {
        std::fprintf(stderr, "battlesim: cannot read %s\n", setupPath.c_str());
        return 2;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    std::optional<BattleSetup> setup = parseBattleSetup(text.str(), error);
    if (!setup) {
        std::fprintf(stderr, "battlesim: %s: %s\n", setupPath.c_str(), error.c_str());
        return 2;
    }
    // Applied after parsing so that the option wins over the file. --seed 0 counts as given; the
    // option's upper limit, 2147483647, fits uint32_t.
    if (seed >= 0) {
        setup->seed = uint32_t(seed);
    }

    // Opening truncates an existing log, so it waits until the setup has parsed: a bad setup
    // leaves the old log as it was. It still comes before the battle, so an unwritable path is
    // reported before anything runs.
    std::ofstream logFile;
    if (!logPath.empty()) {
        logFile.open(logPath, std::ios::trunc);
        if (!logFile) {
            std::fprintf(stderr, "battlesim: cannot write %s\n", logPath.c_str());
            return 2;
        }
    }
    std::ostream& out = logPath.empty() ? std::cout : logFile;
    CoreOptions options;
    options.speed = speed;
    options.searchPaths = {builtResources(), sourceResources()};
    if (!resources.empty()) {
        // Put in front, so a file found there wins over the built and source resources. The slash
        // is added here: "tables" becomes "tables/".
        options.searchPaths.insert(options.searchPaths.begin(), resources + "/");
    }
    // The sink keeps a reference to the stream, which is declared before the battle and so
    // outlives it. Lines end in '\n' without a flush; the flush at the end of main writes out what
    // is still buffered.
    options.logSink = [&out](const std::string& line) { out << line << '\n'; };

    CoreBattle sim(*setup, options);
    // A battle that can't start is put down to the setup, with its path and status 2; one that
    // starts but fails to reach its end gives status 1.
    if (!sim.start(error)) {
        std::fprintf(stderr, "battlesim: %s: %s\n", setupPath.c_str(), error.c_str());
        return 2;
    }
    if (!sim.runToEnd(error)) {
        std::fprintf(stderr, "battlesim: %s\n", error.c_str());
        return 1;
    }
    out.flush();
    return 0;
}
