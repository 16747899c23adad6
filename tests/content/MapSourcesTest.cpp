// The shipped world maps, fog map and overview are what `mapgen generate` writes from the plan.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ContentFixture.h"
#include "map/WorldMapRules.h"
#include "support/ToolRun.h"

namespace {

namespace fs = std::filesystem;

const std::string kMapgen = BRENMARCH_BINARY_DIR "/tools/mapgen/mapgen";

test_support::ToolRun mapgen(const std::string& arguments) {
    // Folding the error stream into standard output lets the tests find the tool's messages in
    // run.out, whichever stream they were sent to.
    return test_support::runTool(kMapgen + " " + arguments + " 2>&1");
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Removes what an earlier run left under this name before creating the directory, so a file found
// there afterwards was written by this run. The whole tree goes, so two tests must not share a
// name.
fs::path freshDir(const std::string& name) {
    const fs::path dir = fs::path(BRENMARCH_BINARY_DIR) / "tests/content" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

const std::string kPlan = content_test::sourceDir() + "/content/maps-src/campaign.txt";

TEST(MapSources, RegeneratingTheShippedMapsGivesTheCommittedFiles) {
    const fs::path out = freshDir("regenerated_maps");
    const test_support::ToolRun run = mapgen("generate " + kPlan + " " + out.string());
    ASSERT_EQ(run.status, 0) << run.out;
    std::vector<std::string> files = {worldmap::kFogMapFile, worldmap::kOverviewFile};
    for (int id = worldmap::kFirstMap; id <= worldmap::kLastMap; ++id) files.push_back(worldmap::mapFile(id));
    const fs::path shipped = fs::path(content_test::sourceDir()) / "Resources";
    for (const std::string& file : files) {
        ASSERT_TRUE(fs::exists(out / file)) << file;
        // Compared as one boolean, so a mismatch reports the file name instead of printing both
        // texts. Both sides are read in binary mode, so line endings count too.
        EXPECT_TRUE(readText(out / file) == readText(shipped / file)) << file << " differs from the plan's output";
    }
}

// A bad plan names its line and writes nothing.
TEST(MapSources, ABadPlanIsReportedAtItsLineAndWritesNothing) {
    const fs::path dir = freshDir("bad_plan");
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"map=1 size=16x24 theme=lava", ":2: unknown theme lava"},
        {"map=1 size=4x24 theme=grass", ":2: a map must cover the screen"},
        {"map=26 size=16x24 theme=grass", ":2: map id must be 1..25"},
        {"map=1 size=16x24 theme=grass strongholds=3-1", ":2: descending range 3-1"},
        {"map=2 size=16x24 theme=grass\nmap=2 size=16x24 theme=grass", ":3: map listed twice"},
        {"map=1 size=16x24 theme=grass camps=400", "map 1: no room for object kind 10"},
    };
    for (const auto& c : cases) {
        const fs::path plan = dir / "plan.txt";
        std::ofstream(plan) << "# a plan\n" << c.line << "\n";
        // Nothing here creates this directory, so finding it after a run means the tool wrote
        // something despite the bad plan. The cases share it, so one that created it would make
        // the later ones fail too.
        const fs::path out = dir / "out";
        const test_support::ToolRun run = mapgen("generate " + plan.string() + " " + out.string());
        EXPECT_EQ(run.status, 1) << c.line;
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << c.line << "\n" << run.out;
        EXPECT_FALSE(fs::exists(out)) << c.line;
    }
}

}  // namespace
