/*
 * Runs the mapgen program as a separate process and judges it by its exit status and output. One
 * small map, stored in several encodings, must give the same JSON from the inspect command
 * whichever file is read. A map that cannot be read ends with status 1 and bad usage with status
 * 2, both with a reason in the output.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>

#include "support/ToolRun.h"

namespace {

const std::string kMapgen = BRENMARCH_BINARY_DIR "/tools/mapgen/mapgen";
const std::string kMaps = BRENMARCH_SOURCE_DIR "/tests/engine_ui/data/maps/";

test_support::ToolRun run(const std::string& arguments) {
    // Error output is folded into the captured text, so the failure test can look for the reason
    // there. It also means that a stray warning from inspect would break the JSON parse.
    return test_support::runTool(kMapgen + " " + arguments + " 2>&1");
}

std::vector<unsigned> gidsOf(const rapidjson::Value& layer) {
    std::vector<unsigned> out;
    for (const auto& g : layer["gids"].GetArray()) {
        out.push_back(g.GetUint());
    }
    return out;
}

// Holds no state; it exists so that TEST_P can run once for each file name listed below.
class InspectEveryEncoding : public ::testing::TestWithParam<const char*> {};

TEST_P(InspectEveryEncoding, PrintsTheMapAsTheEngineReadsIt) {
    test_support::ToolRun r = run("inspect " + kMaps + GetParam());
    ASSERT_EQ(r.status, 0) << r.out;
    rapidjson::Document doc;
    ASSERT_FALSE(doc.Parse(r.out.c_str()).HasParseError()) << r.out;

    EXPECT_EQ(doc["width"].GetInt(), 5);
    EXPECT_EQ(doc["height"].GetInt(), 3);
    EXPECT_EQ(doc["tilewidth"].GetInt(), 128);
    EXPECT_EQ(doc["tileheight"].GetInt(), 128);
    const auto& layers = doc["layers"];
    ASSERT_EQ(layers.Size(), 2u);
    EXPECT_STREQ(layers[0]["name"].GetString(), "ground");
    // 5 x 3 cells give 15 gids, row by row. The ground counts from 17 to 24 and starts again at 17
    // in the ninth cell.
    EXPECT_EQ(gidsOf(layers[0]), (std::vector<unsigned>{17, 18, 19, 20, 21, 22, 23, 24, 17, 18, 19, 20, 21, 22, 23}));
    // 0 is an empty cell. Index 2 is the third cell of the first row, and index 14, holding 16, is
    // the last cell of the map.
    EXPECT_EQ(gidsOf(layers[1]), (std::vector<unsigned>{0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 3, 16}));

    const auto& groups = doc["objectgroups"];
    ASSERT_EQ(groups.Size(), 2u);
    EXPECT_STREQ(groups[0]["name"].GetString(), "object");
    const auto& objects = groups[0]["objects"];
    ASSERT_EQ(objects.Size(), 4u);
    const auto& entrance = objects[0];
    EXPECT_STREQ(entrance["name"].GetString(), "12");
    EXPECT_EQ(entrance["gid"].GetUint(), 16u);
    EXPECT_EQ(entrance["x"].GetInt(), 128);
    EXPECT_EQ(entrance["y"].GetInt(), 0);
    EXPECT_EQ(entrance["width"].GetInt(), 128);
    const auto& shadow = objects[1];
    EXPECT_STREQ(shadow["type"].GetString(), "area");
    EXPECT_EQ(shadow["y"].GetInt(), 324);
    EXPECT_STREQ(shadow["properties"]["level"].GetString(), "3");
    // The line break inside the property has to survive both reading the map and writing the JSON.
    EXPECT_STREQ(shadow["properties"]["note"].GetString(), "two\nlines");
    EXPECT_EQ(objects[3]["gid"].GetUint(), 9u);
    EXPECT_TRUE(groups[1]["objects"].GetArray().Empty());
}

INSTANTIATE_TEST_SUITE_P(Mapgen, InspectEveryEncoding,
                         ::testing::Values("tiny_csv.tmx", "tiny_xml.tmx", "tiny_base64.tmx", "tiny_zlib.tmx",
                                           "tiny_gzip.tmx", "tiny_embedded.tmx"));

TEST(Mapgen, RefusedMapsAndBadUsageFailWithAReason) {
    test_support::ToolRun missing = run("inspect " + kMaps + "none.tmx");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("none.tmx: cannot be read"), std::string::npos) << missing.out;

    test_support::ToolRun usage = run("frobnicate");
    EXPECT_EQ(usage.status, 2);
    EXPECT_NE(usage.out.find("mapgen: A subcommand is required"), std::string::npos) << usage.out;
}

}  // namespace
