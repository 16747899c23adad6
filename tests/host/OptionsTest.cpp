// The desktop host's command line: what it accepts, what it refuses and how it says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Options.h"
#include "Script.h"
#include "support/TempDir.h"

namespace {

// Runs the host's command-line parser on argument lists and compares everything it hands back.
// parse() gathers the options, the exit status and both output streams into one value, so a test
// can check them together. Accepted arguments give a set optional; help and refusals leave it
// empty and differ in exit status and stream. The last tests leave the parser and check a script
// against headless running and the README's screenshot examples.
struct Parsed {
    std::optional<HostOptions> options;
    // Starts at -1, which is neither the 0 of help nor the 2 of a refusal, so a parser that
    // forgets to set it fails those tests.
    int exitStatus = -1;
    std::string out;
    std::string err;
};

// The arguments go in without a program name, and string streams stand in for the console so the
// exact text can be compared.
Parsed parse(const std::vector<std::string>& args) {
    Parsed parsed;
    std::ostringstream out, err;
    parsed.options = parseHostOptions(args, out, err, parsed.exitStatus);
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
}

TEST(HostOptions, HelpListsEveryOptionAndExitsZero) {
    const Parsed parsed = parse({"--help"});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.exitStatus, 0);
    EXPECT_EQ(parsed.err, "");
    // The value placeholders are part of the searched text, so "--frames" without its "N" in the
    // help would fail.
    for (const char* option :
         {"--headless", "--frames N", "--seconds S", "--quit-after S", "--writable-dir DIR", "--resources DIR",
          "--server URL", "--wallet-server URL", "--package NAME", "--seed N", "--start-time UNIX", "--script FILE",
          "--screenshot FILE", "expect NODE TEXT", "--record FILE", "--replay FILE"}) {
        EXPECT_NE(parsed.out.find(option), std::string::npos) << option;
    }
}

// Each case must give no options, status 2 and a message holding the listed fragment. Where the
// fragment is just an option's name, as with "--frames ten", only the naming of the option is
// checked and the wording is free.
TEST(HostOptions, BadCommandLinesAreRefusedWithTheReason) {
    const test_support::TempDir dir("brenmarch-options");
    const std::string file = dir.file("gamedb");
    // The temporary stream closes at the end of this statement, so a regular file already stands
    // at the path when it is passed as --writable-dir.
    std::ofstream(file) << "x";
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--seed", "4294967296"}, "--seed: Value 4294967296 not in range 0 to 4294967295"},
        {{"--seed", "-1"}, "--seed: Value -1 not in range 0 to 4294967295"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "10", "--seconds", "1"}, "--frames excludes --seconds"},
        {{"--quit-after", "5", "--script", "a.txt"}, "--quit-after excludes --script"},
        {{"--headless", "--screenshot", "a.png"}, "--headless excludes --screenshot"},
        {{"--replay", "a.rec", "--script", "a.txt"}, "--script excludes --replay"},
        {{"--replay", "a.rec", "--seed", "3"}, "--seed excludes --replay"},
        {{"--replay", "a.rec", "--record", "b.rec"}, "--record excludes --replay"},
        {{"--writable-dir", file}, "--writable-dir " + file + " is a file, not a directory"},
        {{"--writable-dir"}, "--writable-dir"},
        {{"--bogus"}, "--bogus"},
    };
    for (const auto& bad : cases) {
        const Parsed parsed = parse(bad.args);
        EXPECT_FALSE(parsed.options) << bad.args[0];
        EXPECT_EQ(parsed.exitStatus, 2) << bad.args[0];
        // rfind with position 0 can match only at the start, which makes this a prefix check.
        EXPECT_EQ(parsed.err.rfind("brenmarch: ", 0), 0u) << parsed.err;
        EXPECT_NE(parsed.err.find(bad.error), std::string::npos) << parsed.err;
    }
}

// 4294967295 is 2^32 - 1, the top of the accepted range; a detour through a signed 32-bit integer
// would lose it. One more, 4294967296, is among the refused cases above.
TEST(HostOptions, TheLargestSeedIsKeptWhole) {
    const Parsed parsed = parse({"--seed", "4294967295"});
    ASSERT_TRUE(parsed.options) << parsed.err;
    EXPECT_EQ(parsed.options->seed, 4294967295u);
}

// An option given with an empty value must stay distinct from one left out: the first is a set
// optional holding an empty string, the second is unset. Testing the string alone would blur the
// two.
TEST(HostOptions, AnEmptyServerMeansOfflineAndNoOptionTheBuildsServer) {
    const Parsed offline = parse({"--server", "", "--wallet-server", ""});
    ASSERT_TRUE(offline.options) << offline.err;
    EXPECT_EQ(offline.options->server, std::optional<std::string>(""));
    EXPECT_EQ(offline.options->walletServer, std::optional<std::string>(""));

    const Parsed defaults = parse({});
    ASSERT_TRUE(defaults.options) << defaults.err;
    EXPECT_FALSE(defaults.options->server);
    EXPECT_FALSE(defaults.options->walletServer);
}

TEST(HostOptions, ARelativeWritableDirectoryIsMadeAbsoluteOnce) {
    const test_support::TempDir dir("brenmarch-options");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const Parsed parsed = parse({"--writable-dir", "save/./slot"});
    // The working directory belongs to the whole process, so it is restored before any ASSERT can
    // return early and leave later tests in the wrong place.
    std::filesystem::current_path(previous);
    ASSERT_TRUE(parsed.options) << parsed.err;
    // "save/./slot" becomes the temporary directory plus "save/slot/": the dot is dropped and a
    // closing slash added. The path was resolved during parsing, so changing directory afterwards
    // does not affect it.
    EXPECT_EQ(parsed.options->writableDir, (dir / "save/slot/").string());
}

TEST(HostOptions, QuitAfterIsARealTimeLimit) {
    const Parsed parsed = parse({"--quit-after", "2.5"});
    ASSERT_TRUE(parsed.options) << parsed.err;
    EXPECT_EQ(parsed.options->quitAfter, 2.5);
    EXPECT_FALSE(parsed.options->fixedStep());
}

// Replaying switches to fixed frames by itself, while recording alone keeps real time.
TEST(HostOptions, AReplayStepsFixedFrames) {
    const Parsed parsed = parse({"--replay", "a.rec"});
    ASSERT_TRUE(parsed.options) << parsed.err;
    EXPECT_TRUE(parsed.options->fixedStep());
    EXPECT_FALSE(parse({"--record", "a.rec"}).options->fixedStep());
}

TEST(HostScripts, AHeadlessRunRefusesAScreenshotNamingItsLine) {
    std::string error;
    const auto script = parseScript("wait 1\n# shot\nscreenshot city.png\n", "run.txt", error);
    ASSERT_TRUE(script) << error;
    EXPECT_FALSE(checkRunsHeadless(*script, error));
    EXPECT_EQ(error, "run.txt:3: screenshot needs rendering (run without --headless)");

    const auto plain = parseScript("wait 1\nback\n", "plain.txt", error);
    ASSERT_TRUE(plain) << error;
    EXPECT_TRUE(checkRunsHeadless(*plain, error));
}

// Following the README must not leave pictures in the checkout.
TEST(HostReadme, ExamplesWriteTheirScreenshotsIntoTheBuildTree) {
    std::ifstream in(std::string(BRENMARCH_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(in);
    int screenshots = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            if (word != "--screenshot") continue;
            std::string file;
            // The word after the option is taken as the file. If the option ends its line, nothing
            // is read, `file` stays empty and the prefix check fails.
            words >> file;
            EXPECT_EQ(file.rfind("build/", 0), 0u) << line;
            ++screenshots;
        }
    }
    // Without this, a README with no screenshot example at all would pass unnoticed.
    EXPECT_GT(screenshots, 0) << "no --screenshot example in README.md";
}

}  // namespace
