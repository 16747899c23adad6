// battlesim on small setups: the logs equal the golden files under tests/battle/golden line for
// line, twice, and so does the same battle on the drawn battle screen; a bad setup is refused with
// a message naming the problem.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "BattleTestSupport.h"
#include "support/TempDir.h"

namespace {

// Compares whole battle logs with stored ones, so that a change in how a battle runs shows up at
// the first differing line. One suite starts battlesim as a separate process and gathers its
// output, error text and exit status; the other plays the same setups on the battle screen inside
// the test process and compares the log collected there. Both share one list of names, and each
// name selects a .json setup and a .jsonl log. The last tests cover command-line options and
// refused setups.
const std::string kBattlesim = std::string(BRENMARCH_BINARY_DIR) + "/tools/battlesim/battlesim";
const std::string kGolden = std::string(BRENMARCH_SOURCE_DIR) + "/tests/battle/golden/";
const std::string kFixtures = std::string(BRENMARCH_BINARY_DIR) + "/tests/fixtures";

// A status of -1 means that the program could not be started or did not exit normally.
struct SimRun {
    int status = -1;
    std::vector<std::string> lines;  // standard output
    std::string errors;              // standard error
};

// The pipe carries only standard output, so the shell sends standard error to a file. The
// arguments reach the shell unquoted, so paths in them must not contain spaces.
SimRun battlesim(const std::string& arguments) {
    // Tests of this binary run side by side: each run has its own error file.
    const test_support::TempDir scratch("battlesim");
    const std::string errorFile = scratch.file("stderr.txt");
    SimRun run;
    FILE* out = popen((kBattlesim + " " + arguments + " 2>" + errorFile).c_str(), "r");
    if (out == nullptr) {
        return run;
    }
    char buffer[4096];
    std::string line;
    // fgets returns at most 4095 characters, so a longer log line arrives in pieces that are
    // joined until the newline comes.
    while (std::fgets(buffer, sizeof buffer, out) != nullptr) {
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            run.lines.push_back(line);
            line.clear();
        }
    }
    // Waits for the program to end, so the error file is complete before it is read below.
    int status = pclose(out);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errors(errorFile);
    std::stringstream text;
    text << errors.rdbuf();
    run.errors = text.str();
    return run;
}

// A file that cannot be opened gives an empty list, not an error.
std::vector<std::string> goldenLines(const std::string& name) {
    std::ifstream file(kGolden + name + ".jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

void expectSameLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                     const std::string& what) {
    // Compares the shared part first, so a failure names the first line that differs; a difference
    // in length is reported only when all shared lines agree.
    for (size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        ASSERT_EQ(actual[i], expected[i]) << what << ", line " << i + 1;
    }
    ASSERT_EQ(actual.size(), expected.size()) << what;
}

class GoldenLogTest : public ::testing::TestWithParam<const char*> {};

constexpr const char* kGoldenSetups[] = {"two_waves",    "heroes_and_touches", "boss_and_wall",
                                         "trial_ground", "eternal_floor",      "lair"};

TEST_P(GoldenLogTest, TheLogEqualsTheGoldenFileTwice) {
    std::string name = GetParam();
    std::vector<std::string> golden = goldenLines(name);
    ASSERT_FALSE(golden.empty());
    // The stored log must reach the end of its battle, so a log cut short cannot serve as the
    // model.
    EXPECT_NE(golden.back().find("\"event\":\"end\""), std::string::npos);
    std::string arguments = "--setup " + kGolden + name + ".json --resources " + kFixtures;
    // The second run shows that nothing left behind by the first affects the battle.
    for (int run = 1; run <= 2; ++run) {
        SimRun sim = battlesim(arguments);
        ASSERT_EQ(sim.status, 0) << sim.errors;
        expectSameLines(sim.lines, golden, name + ", run " + std::to_string(run));
    }
}

INSTANTIATE_TEST_SUITE_P(Setups, GoldenLogTest, ::testing::ValuesIn(kGoldenSetups));

// The battle screen draws the core and keeps its results in the save: the same battle, drawn
// every frame, writes the same log.
class GoldenScreenTest : public battle_test::BattleTest, public ::testing::WithParamInterface<const char*> {};

// Reads the setup with parseBattleSetup and plays it in this process, so no separate program is
// involved and a bad setup fails with the parser's message.
TEST_P(GoldenScreenTest, TheDrawnBattleScreenWritesTheGoldenLog) {
    const std::string name = GetParam();
    std::ifstream file(kGolden + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    std::optional<BattleSetup> setup = parseBattleSetup(text.str(), error);
    ASSERT_TRUE(setup) << error;
    start(*setup, {}, true);
    runToEnd();
    expectSameLines(log_, goldenLines(name), name + " drawn");
}

INSTANTIATE_TEST_SUITE_P(Setups, GoldenScreenTest, ::testing::ValuesIn(kGoldenSetups));

// With a log file given, standard output stays empty. Seed 8 must lead to a different log from the
// golden one for the same setup.
TEST(BattlesimTest, TheSeedOptionChangesTheBattleAndTheLogFileHoldsOnlyTheLog) {
    std::string setup = "--setup " + kGolden + "two_waves.json --resources " + kFixtures;
    std::string logFile = std::string(BRENMARCH_BINARY_DIR) + "/tests/battle/battlesim-log.jsonl";
    SimRun reseeded = battlesim(setup + " --seed 8 --log " + logFile);
    ASSERT_EQ(reseeded.status, 0) << reseeded.errors;
    EXPECT_TRUE(reseeded.lines.empty());
    std::ifstream file(logFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        EXPECT_EQ(line.rfind("{\"t\":", 0), 0u) << line;
        lines.push_back(line);
    }
    EXPECT_NE(lines, goldenLines("two_waves"));
}

// Most cases are sound except for one fault, so the message must name that fault. A list with one
// empty wave is accepted as waves, which lets the check reach the unknown key or the hero's
// position. The product 2148000000 is above the 32-bit signed maximum of 2147483647, so printing
// it correctly needs wider arithmetic.
TEST(BattlesimTest, BadSetupsAreRefusedWithAMessage) {
    std::string dir = std::string(BRENMARCH_BINARY_DIR) + "/tests/battle/";
    struct Case {
        const char* json;
        const char* message;
    };
    for (const Case& c :
         {Case{"{\"waves\": [[{\"troop\": 1, \"count\": 1}]]}", "needs \"soldiers\" and \"waves\""},
          Case{"{\"soldiers\": [], \"waves\": []}", "waves: expected one to five waves"},
          Case{"{\"soldiers\": [{\"troop\": 1}], \"waves\": [[{\"troop\": 1, \"count\": 1}]]}", "soldiers[0]: needs"},
          Case{"{\"soldiers\": [], \"waves\": [[{\"troop\": 4242, \"count\": 1}]]}",
               "troop 4242 is not in the troop table"},
          Case{"{\"soldiers\": [], \"waves\": [[{\"troop\": 999, \"count\": 2148}]]}",
               "waves[0][0].count: 2148 x 1000000 health = 2148000000, more than the 1073741823 a stack can hold"},
          Case{"{\"soldiers\": [], \"waves\": [[]], \"speeed\": 2}", "unknown key \"speeed\""},
          Case{"{\"soldiers\": [], \"waves\": [[]], \"heroes\": [{\"position\": 7}]}",
               "heroes[0].position: must be within 1..6"},
          Case{"not json", "not JSON"}}) {
        // The temporary stream closes at the end of this statement, so the file is fully written
        // before battlesim opens it. Each case overwrites the last.
        std::ofstream(dir + "bad-setup.json") << c.json;
        SimRun run = battlesim("--setup " + dir + "bad-setup.json --resources " + kFixtures);
        EXPECT_EQ(run.status, 2) << c.json;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_TRUE(run.lines.empty());
    }
    // Faulty command lines end with the same status 2 as faulty setups.
    EXPECT_EQ(battlesim("--setup").status, 2);
    EXPECT_EQ(battlesim("--speed 3 --setup x.json").status, 2);
}

}  // namespace
