// The content checks: the shipped content passes them, and each kind of broken reference is
// reported at the row that breaks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ContentFixture.h"
#include "data/TableRecords.h"
#include "map/WorldMapRules.h"
#include "tablec/Commands.h"
#include "tablec/TableCompiler.h"

using content_test::TableCopy;

namespace {

// Flattens all messages into one string, so a test can search for a phrase without depending on
// the order of the diagnostics, and can show the whole list when it fails.
std::string joined(const Diagnostics& diagnostics) {
    std::ostringstream out;
    diagnostics.print(out);
    return out.str();
}

// Runs the command inside the test process with both streams captured. The last check matters as
// much as the status: a run that skipped the content rules would also end with kTablecOk.
TEST(ShippedContent, PassesTablecCheck) {
    std::ostringstream out, err;
    const int status =
        runTablec({"check", content_test::tablesDir(), "--content-root", content_test::sourceDir()}, out, err);
    EXPECT_EQ(status, kTablecOk) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str().find("ok: 19 tables"), 0u) << out.str();
    EXPECT_EQ(out.str().find("skipped"), std::string::npos) << out.str();
}

// The content rules run only when the checkout root is given, wherever the tables sit.
TEST(ShippedContent, TheContentRulesRunOnlyWithAContentRoot) {
    TableCopy copy("content_root_option");
    // Boss 999 breaks a content rule but not the table format, so the same copy passes without a
    // root and fails with one.
    copy.set("mapfactor", "3", "bossId", "999");
    std::ostringstream out, err;
    EXPECT_EQ(runTablec({"check", copy.dir()}, out, err), kTablecOk) << err.str();
    EXPECT_NE(out.str().find("content checks skipped"), std::string::npos) << out.str();

    // Clears the first run's report; otherwise the final check that a failing run prints nothing
    // to `out` would see the old text.
    out.str("");
    EXPECT_EQ(runTablec({"check", copy.dir(), "--content-root", content_test::sourceDir()}, out, err),
              kTablecInputErrors);
    EXPECT_NE(err.str().find("mapfactor.csv:"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("lair dragon"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
}

// A root that is not a checkout would silently skip the source scan: each missing place is named.
TEST(ShippedContent, AContentRootWithoutTheCheckoutsPlacesIsRefused) {
    std::ostringstream out, err;
    // The directory exists but lies one level too deep in the checkout, so the places expected
    // below a root are not found there.
    const std::string root = content_test::sourceDir() + "/content";
    EXPECT_EQ(runTablec({"check", content_test::tablesDir(), "--content-root", root}, out, err), kTablecInputErrors);
    EXPECT_NE(err.str().find(root + "/Resources: error: missing below the content root " + root), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find(root + "/Classes: error: missing"), std::string::npos) << err.str();
    // The total shows that the check goes on after the first missing place and lists them
    // together.
    EXPECT_NE(err.str().find("3 error(s)"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
}

// One edit to an otherwise shipped set of tables: the table name without ".csv", the key of the
// row, the column, the new cell text and a phrase the resulting error must contain.
struct BrokenCell {
    const char* table;
    const char* key;
    const char* column;
    const char* value;
    const char* expected;  // part of the message
};

class BrokenReference : public testing::TestWithParam<BrokenCell> {};

// Each case breaks one cell; the error names that file, line and column.
TEST_P(BrokenReference, IsReportedAtTheRow) {
    const BrokenCell& cell = GetParam();
    // The name of a parameterised test contains a slash, as in
    // "IsReportedAtTheRow/mapfactor_3_bossId_0". Replacing it keeps the copy's name a single path
    // component, and the index at its end gives every case a copy of its own.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    TableCopy copy(name);
    const int line = copy.set(cell.table, cell.key, cell.column, cell.value);
    const Diagnostics diagnostics = copy.check();
    const std::string where = copy.dir() + "/" + cell.table + ".csv:" + std::to_string(line) + ":";
    // One bad cell may upset several rules, so other diagnostics are tolerated. Place and phrase
    // must meet in the same entry, though: the right message on another row does not count.
    bool found = false;
    for (const Diagnostic& d : diagnostics.entries())
        found |= d.format().rfind(where, 0) == 0 && d.message.find(cell.expected) != std::string::npos;
    EXPECT_TRUE(found) << "expected \"" << cell.expected << "\" at " << where << "\n" << joined(diagnostics);
}

// A cell may appear with several values to reach different rules: bossId 999 is refused as a lair
// dragon, 5001 as not being a monster. Links stored on both sides are broken from each side in
// turn, as with keji 2's successors and keji 8's prerequisites. A new rule needs a case here whose
// phrase is particular enough not to match another rule's message on the same row.
INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenReference,
    testing::Values(BrokenCell{"mapfactor", "3", "bossId", "999", "lair dragon"},
                    BrokenCell{"mapfactor", "3", "bossId", "5001", "is not a monster"},
                    BrokenCell{"mapfactor", "4", "reward", "1#100:16#1", "16, which is not a goods item"},
                    BrokenCell{"mapfactor", "4", "cost", "1#100:4000#1", "4000, which is not a goods item"},
                    BrokenCell{"mapfactor", "4", "storyBefore", "777", "story 777 has no line 1"},
                    BrokenCell{"mapfactor", "8", "unlockTroop", "5006", "names map 2"},
                    BrokenCell{"mapfactor", "10", "unlockTroop", "5009", "names map 6"},
                    BrokenCell{"mapfactor", "147", "storyAfter", "2147", "ending, story 198"},
                    BrokenCell{"mapfactor", "150", "unlockMap", "20", "unlock nothing"},
                    BrokenCell{"mapfactor", "81", "reward", "1#100:117#5", "field-tavern key"},
                    BrokenCell{"mapfactor", "73", "reward", "1#100:117#5", "field-barracks key"},
                    BrokenCell{"map", "5", "storyId", "700", "story 700 has no line 1"},
                    BrokenCell{"map", "5", "minMonsters", "20", "minimum <= maximum"},
                    BrokenCell{"bingzhong", "5003", "costItemId2", "1", "gold goes in cost slot 1"},
                    BrokenCell{"bingzhong", "5003", "costItemId1", "16", "is not a goods item"},
                    BrokenCell{"bingzhong", "40", "attack", "1", "rise with power"},
                    BrokenCell{"bingzhong", "999", "special", "1", "boss rules"},
                    BrokenCell{"heroskill", "2", "frequency", "0", "frequency above 0"},
                    BrokenCell{"heroskill", "8", "target", "1", "side 2 (enemy) or 4 (own)"},
                    BrokenCell{"heroskill", "58", "effect", "8", "effect codes 1..7"},
                    BrokenCell{"heroskill", "68", "effect", "2", "belong to skill 83"},
                    BrokenCell{"heroskill", "56", "place", "4", "belong to skill 83"},
                    BrokenCell{"heroskill", "2", "sound", "no_such_sound", "is not in"},
                    BrokenCell{"heroskill", "56", "value", "-2", "prices below zero"},
                    BrokenCell{"taozhuang", "2", "pieceItemId3", "207", "must have slot 3 and set 2"},
                    BrokenCell{"taozhuang", "7", "combinedItemId", "75", "combined item is 0"},
                    BrokenCell{"item", "15", "gemPrice", "0", "return to the city"},
                    BrokenCell{"item", "106", "goldPrice", "0", "gold or a gem price"},
                    BrokenCell{"keji", "2", "successors", "3#7#8", "8 does not list it as a prerequisite"},
                    BrokenCell{"keji", "8", "prerequisites", "2#3", "needs 2, which does not list it as a successor"},
                    BrokenCell{"keji", "19", "effectValue", "2000", "belongs to technology 19"},
                    BrokenCell{"keji", "9", "effectValue", "500", "rewritten at every start"},
                    BrokenCell{"building", "4", "maxLevel", "6", "maximum level is 5"},
                    BrokenCell{"building", "3", "unlockBuilding", "5", "unlock building 4"},
                    BrokenCell{"buildinglevel", "53", "productId", "4", "same goods at every level"},
                    BrokenCell{"lead", "1", "storyId", "0", "must show a story"},
                    BrokenCell{"lead", "2", "text", "这是一段远远超过气泡能够容纳的二十五个字符的引导文字真的太长了",
                               "about 25 characters"},
                    BrokenCell{"language", "27", "text", "招募了%d个%s", "conversions ds, but the game passes sd"},
                    BrokenCell{"language", "441", "text", "探索度：%d%", "conversions d?, but the game passes d"},
                    BrokenCell{"language", "3", "text", "100%完成", "conversions ?, but the game passes none"},
                    BrokenCell{"random", "1", "description", "赌一把", "exactly one %s"},
                    BrokenCell{"random", "9", "subject", "16", "not a goods item"},
                    BrokenCell{"random", "19", "amount", "300", "negative amount"},
                    BrokenCell{"res", "1", "mapNumber", "0", "maps 1..13"},
                    BrokenCell{"shop", "12", "subject", "3", "rise strictly"},
                    BrokenCell{"gem_android", "5", "gems", "800", "at most 600"},
                    BrokenCell{"gem", "4", "price", "7", "copy of gem_android"},
                    BrokenCell{"achieve", "20", "param", "7", "grid row"}),
    [](const testing::TestParamInfo<BrokenCell>& info) {
        // GoogleTest requires unique names, and table, key and column alone can repeat: the first
        // two cases become mapfactor_3_bossId_0 and mapfactor_3_bossId_1. Inserting a case in the
        // middle therefore renames those after it.
        std::string name = std::string(info.param.table) + "_" + info.param.key + "_" + info.param.column + "_" +
                           std::to_string(info.index);
        // Only letters, digits and underscores may stand in a test name. The cast is needed
        // because isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// All rows are removed before a single check, so this also shows that one missing row does not
// stop the search for others. A deleted row has no line to point at, hence the test looks for
// messages that name the id or the record that needed it.
TEST(BrokenContent, MissingRowsAreReportedByWhatNamesThem) {
    TableCopy copy("missing_rows");
    copy.remove("juqing", "198", "6");  // the ending's sixth line
    copy.remove("language", "216");     // a grade name, reached by offset
    copy.remove("language", "437");     // map 17's greeting, named by a constant
    copy.remove("buildinglevel", "1");  // hall level 1
    copy.remove("hero", "21");          // the empty-post placeholder
    copy.remove("mapfactor", "112");    // rows other rules look up by id
    copy.remove("heroskill", "83");
    copy.remove("item", "117");
    const std::string errors = joined(copy.check());
    // Stronghold 112 is expected twice: once in the list of missing ids and once from a rule that
    // looks the row up. Both must cope with its absence.
    EXPECT_NE(errors.find("strongholds missing: 112"), std::string::npos) << errors;
    EXPECT_NE(errors.find("stronghold 112 is not in"), std::string::npos) << errors;
    EXPECT_NE(errors.find("skills missing: 83"), std::string::npos) << errors;
    EXPECT_NE(errors.find("story 198 (the ending) needs six lines"), std::string::npos) << errors;
    // Missing texts are gathered into one message in rising order, so the two removed ids appear
    // side by side.
    EXPECT_NE(errors.find("language texts the game reads missing: 216, 437"), std::string::npos) << errors;
    EXPECT_NE(errors.find("building 1: no level record for level 1"), std::string::npos) << errors;
    EXPECT_NE(errors.find("hero templates missing: 21"), std::string::npos) << errors;
}

TEST(BrokenContent, AnEmptyMonsterPoolIsReportedPerMap) {
    TableCopy copy("empty_pool");
    // Move every monster of map 9 to map 10: ids and powers stay as they are.
    Diagnostics diagnostics;
    // This compilation only serves to find the rows to move. The verdict comes from copy.check()
    // below, which runs after the edits.
    const CompiledTables tables = compileTableDirectory(copy.dir(), diagnostics);
    const CompiledTable* troops = tables.find("bingzhong");
    for (size_t i = 0; i < troops->rowCount(); ++i) {
        // A row with leadership 0 counts as a monster here; other rows of map 9 stay where they
        // are, and the pool must still be reported as empty.
        const auto t = troops->record<tagTBingzhongCfg>(i);
        if (t.leadership == 0 && t.mapNumber == 9) copy.set("bingzhong", std::to_string(t.id), "mapNumber", "10");
    }
    const std::string errors = joined(copy.check());
    EXPECT_NE(errors.find("no monster roams map 9 "), std::string::npos) << errors;
}

// A copy of the shipped fog and world maps in the build tree, under `name`, for a test to break.
std::filesystem::path copyOfShippedMaps(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path resources = content_test::shippedSources().resourceDir;
    const fs::path copy = fs::path(BRENMARCH_BINARY_DIR) / "tests/content" / name;
    // copy_file fails when its target already exists, so the remains of an earlier run have to go
    // first. It does not create directories either, which is why the tree is made before the
    // copying starts.
    fs::remove_all(copy);
    fs::create_directories(copy / "data/map/map01");
    fs::copy_file(resources / worldmap::kFogMapFile, copy / worldmap::kFogMapFile);
    // The range includes kLastMap. Each file keeps its relative path, so the copy can stand in for
    // the resource directory.
    for (int id = worldmap::kFirstMap; id <= worldmap::kLastMap; ++id)
        fs::copy_file(resources / worldmap::mapFile(id), copy / worldmap::mapFile(id));
    return copy;
}

// Every content rule run on the shipped tables with the maps of `resourceDir`; the messages.
std::string checkWithMapsOf(const std::filesystem::path& resourceDir) {
    // The same list collects compile errors and rule errors, so a problem in the tables themselves
    // would show up in the result too.
    Diagnostics diagnostics;
    const CompiledTables tables = compileTableDirectory(content_test::tablesDir(), diagnostics);
    // Only the resource directory is exchanged; the other sources remain the shipped ones.
    ContentSources sources = content_test::shippedSources();
    sources.resourceDir = resourceDir.string();
    runContentChecks(tables, sources, diagnostics);
    return joined(diagnostics);
}

// The maps are judged as the engine reads them: objects inside a group layer count, an infinite
// map is refused.
TEST(BrokenContent, MapsAreReadAsTheEngineReadsThem) {
    namespace fs = std::filesystem;
    const fs::path copy = copyOfShippedMaps("map_reading");
    // Replaces the first occurrence of `from` in one map and writes the file back. If the text is
    // absent, the ASSERT leaves only this lambda: the test is marked as failed but carries on with
    // the next edit.
    auto edit = [&](int id, const std::string& from, const std::string& to) {
        std::string text;
        {
            // The inner block closes the file for reading before the same path is opened for
            // writing.
            std::ifstream in(copy / worldmap::mapFile(id));
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(copy / worldmap::mapFile(id)) << text;
    };
    // These two edits belong together: they wrap the map's first object layer in a group, and
    // either one alone would leave the XML unbalanced.
    edit(3, "<objectgroup", "<group id=\"9\" name=\"places\"><objectgroup");
    edit(3, "</objectgroup>", "</objectgroup></group>");
    edit(5, "infinite=\"0\"", "infinite=\"1\"");
    // The map is 20 tiles of 128 pixels wide, so valid x values end at 2559 and 2560 is the first
    // one outside.
    edit(2, "gid=\"16\" x=\"1152\"", "gid=\"16\" x=\"2560\"");  // one pixel past the 20 tiles

    const std::string errors = checkWithMapsOf(copy);
    // Map 3 must stay without any message: its objects moved into a group but are still there, so
    // a reader that ignored groups would be caught here.
    EXPECT_EQ(errors.find("map03.tmx"), std::string::npos) << errors;
    EXPECT_NE(errors.find("map05.tmx: error: map: infinite maps are not supported"), std::string::npos) << errors;
    EXPECT_NE(errors.find("map02.tmx:41: error: object at (2560, 2688)"), std::string::npos) << errors;
    EXPECT_NE(errors.find("outside the map's 2560 x 3328 pixels"), std::string::npos) << errors;
}

// The map selection's overview names every map 1..24 once by its id; maps above 24 are left out.
TEST(BrokenContent, TheOverviewMapNamesEveryMapOnce) {
    namespace fs = std::filesystem;
    const fs::path resources = content_test::shippedSources().resourceDir;
    const fs::path copy = copyOfShippedMaps("overview");
    std::string text;
    {
        std::ifstream in(resources / "data/bigmap.tmx");
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Three renames yield five errors. Calling object 3 "2" duplicates map 2 and leaves map 3
    // without an object; "first" is no id and leaves map 5 without one; "31" is above 24 and
    // ignored, but map 7 is now missing.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"name=\"3\"", "name=\"2\""}, {"name=\"5\"", "name=\"first\""}, {"name=\"7\"", "name=\"31\""}}) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    // Only the copy receives the changed overview; the shipped file is just read.
    std::ofstream(copy / "data/bigmap.tmx") << text;

    const std::string errors = checkWithMapsOf(copy);
    for (const char* expected : {"map 2 has a second object", "object \"first\" is not named by a map id",
                                 "map 3 has no object", "map 5 has no object", "map 7 has no object"})
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << "\n" << errors;
    // Searches the whole output, paths and line numbers included, so these two digits must not
    // turn up in it for any other reason.
    EXPECT_EQ(errors.find("31"), std::string::npos) << errors;
}

}  // namespace
