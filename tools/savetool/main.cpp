// savetool: reads the game's encrypted save with the game's own key lookup and prints it as JSON.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "SaveReader.h"
#include "engine/io/FileService.h"
#include "save/DBUtil.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

const char* kUsage =
    "usage: savetool dump --writable-dir DIR\n"
    "       savetool sql --writable-dir DIR \"select ...\"\n"
    "\n"
    "Reads DIR/gamedb, the game's encrypted save, without changing it.\n"
    "  dump   the whole save as one JSON object: counters (macros), stocks (items), every table\n"
    "         and the settings store (the dbKey setting is shown redacted)\n"
    "  sql    one read-only query; its rows as a JSON array of objects\n"
    "\n"
    "The key is found as the game finds it: $BRENMARCH_DB_KEY, else the \"dbKey\" setting in\n"
    "DIR/settings.json, else the built-in default.\n"
    "Exit status: 0 done, 1 the save cannot be read or the query failed or was refused, 2 usage.\n";

// Returns the exit code so that main can report and leave in one return statement.
int usageError(const std::string& message) {
    std::fprintf(stderr, "savetool: %s\n%s", message.c_str(), kUsage);
    return kExitUsage;
}

// Leaves out the usage text, since the command line itself was acceptable.
int failure(const std::string& message) {
    std::fprintf(stderr, "savetool: %s\n", message.c_str());
    return kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
    std::string command;
    std::string writableDir;
    std::vector<std::string> operands;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Works before or after the command, but not directly after --writable-dir, where the next
        // word is taken as the directory whatever it looks like.
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == "--writable-dir") {
            if (i + 1 >= argc) {
                return usageError("--writable-dir needs a directory");
            }
            // If the option is repeated, the last directory wins.
            writableDir = argv[++i];
        } else if (argument.rfind("--", 0) == 0) {
            // This also catches a query that begins with an SQL "--" comment, as it looks like an
            // option.
            return usageError("unknown option " + argument);
        } else if (command.empty()) {
            // The first bare word is the command and later ones are operands, so --writable-dir
            // may stand on either side of it.
            command = argument;
        } else {
            operands.push_back(argument);
        }
    }
    if (command != "dump" && command != "sql") {
        return usageError(command.empty() ? "no command given" : "unknown command " + command);
    }
    if (writableDir.empty()) {
        return usageError("--writable-dir is required");
    }
    if (command == "dump" && !operands.empty()) {
        return usageError("dump takes no query");
    }
    // An unquoted query is split by the shell into several operands and is refused here, not glued
    // together.
    if (command == "sql" && operands.size() != 1) {
        return usageError("sql takes exactly one query (quote it)");
    }

    std::error_code fsError;
    // With an error_code the check does not throw; a path that cannot be examined counts as no
    // directory.
    if (!std::filesystem::is_directory(writableDir, fsError)) {
        return failure("no such directory: " + writableDir);
    }
    engine::FileService::instance().setWritablePath(writableDir);
    // The path is built from what the service returns, not from the argument. No separator is
    // added, so writablePath() has to end with one.
    const std::string path = engine::FileService::instance().writablePath() + DBUtil::kFileName;
    // Catches a missing save early, with its full path in the message, before the database code is
    // involved.
    if (!std::filesystem::is_regular_file(path, fsError)) {
        return failure("no save at " + path);
    }

    std::string error;
    auto reader = savetool::SaveReader::open(path, error);
    if (!reader) {
        return failure("cannot read the save: " + error);
    }
    std::string json;
    // operands[0] exists here because sql was held to exactly one operand above.
    const bool ok = command == "dump" ? reader->dumpJson(json, error) : reader->queryJson(operands[0], json, error);
    if (!ok) {
        return failure(error);
    }
    // Reached only on success, so stdout never carries part of a failed result. Writing by size
    // does not depend on a terminator.
    std::fwrite(json.data(), 1, json.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
