// battlesim: runs one battle headless on the real FightLayer and prints its log (see --help).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "BattleRun.h"

namespace {

constexpr const char* kUsage =
    "usage: battlesim --setup FILE.json [--seed N] [--speed 1|2|4] [--draw] [--log OUT.jsonl] [--resources DIR]\n"
    "\n"
    "Runs one battle headless on the real battle layer, with fixed 1/60 s frames on the virtual\n"
    "clock, in a fresh temporary save, and prints the battle log (one JSON object a line) to\n"
    "standard output, or into OUT.jsonl with --log.\n"
    "\n"
    "  --setup FILE   the battle (JSON; every key optional except \"soldiers\" and \"waves\"):\n"
    "                 seed, heroes [{position, template, grade, star, attributes{hit, dodge,\n"
    "                 health, resistance, damage, leadership, luck, critical, heal, speed},\n"
    "                 skills [5 ids], equipment [{slot, item, enhance, attributes}]}],\n"
    "                 soldiers [{troop, count}], waves [[{troop, count}], ...] (1..5),\n"
    "                 wall, enemyHeroes, eternalFloor (counter 67; > 0: an eternal-trial battle),\n"
    "                 bossHealth (counter 412), map (counter 9, maps 1..map open), potions (held,\n"
    "                 default 3), touches [{frame, button: \"potion\" | \"speed\"}] (after that many frames)\n"
    "  --seed N       overrides the setup's seed\n"
    "  --speed S      battle speed 1, 2 or 4 (counter 42) before the battle starts\n"
    "  --draw         also render every frame offscreen (the log does not change)\n"
    "  --log FILE     write the log lines there instead of standard output\n"
    "  --resources DIR  an asset root searched before the built game's (e.g. other tables)\n"
    "\n"
    "Exit status: 0 after the \"end\" line; 2 for bad options or a bad setup; 1 when the battle\n"
    "cannot run or does not end.\n";

int usageError(const std::string& message) {
    std::fprintf(stderr, "battlesim: %s\n%s", message.c_str(), kUsage);
    return 2;
}

bool parseNumber(const char* text, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    long long value = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || value < lo || value > hi) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string setupPath;
    std::string logPath;
    std::string resources;
    long long seed = -1;
    long long speed = 0;
    bool draw = false;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        bool hasValue = i + 1 < argc;
        if (option == "--help" || option == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (option == "--draw") {
            draw = true;
        } else if (option == "--setup" && hasValue) {
            setupPath = argv[++i];
        } else if (option == "--resources" && hasValue) {
            resources = argv[++i];
        } else if (option == "--log" && hasValue) {
            logPath = argv[++i];
        } else if (option == "--seed" && hasValue) {
            if (!parseNumber(argv[++i], 0, 2147483647, seed)) {
                return usageError(std::string("--seed needs a number 0..2147483647, not \"") + argv[i] + "\"");
            }
        } else if (option == "--speed" && hasValue) {
            if (!parseNumber(argv[++i], 1, 4, speed) || speed == 3) {
                return usageError(std::string("--speed needs 1, 2 or 4, not \"") + argv[i] + "\"");
            }
        } else {
            return usageError("unknown option or missing value: " + option);
        }
    }
    if (setupPath.empty()) {
        return usageError("--setup is required");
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
    if (seed >= 0) {
        setup->seed = uint32_t(seed);
    }

    std::ofstream logFile;
    if (!logPath.empty()) {
        logFile.open(logPath, std::ios::trunc);
        if (!logFile) {
            std::fprintf(stderr, "battlesim: cannot write %s\n", logPath.c_str());
            return 2;
        }
    }
    std::ostream& out = logPath.empty() ? std::cout : logFile;
    SimOptions options;
    options.draw = draw;
    options.speed = int(speed);
    if (!resources.empty()) {
        options.searchPaths = {resources + "/", BattleSim::builtResources(), BattleSim::sourceResources()};
    }
    options.logSink = [&out](const std::string& line) { out << line << '\n'; };

    BattleSim sim(*setup, options);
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
