/*
 * Checks TmxReader on fixture files and on maps built as strings, and the base64 decoder on its
 * own. The fixtures hold one map in several encodings, which must all give the same TmxMap. The
 * inline maps cover object and group details and the error texts; for compressed or base64 layers
 * their data is made here by zlibOf and base64Of, then wrapped by mapWithData. The reader gets
 * other files through a lookup function, so tests can supply external tilesets, or their absence,
 * without touching the disk.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

#include "engine/tmx/TileData.h"
#include "engine/tmx/TmxReader.h"

namespace {

using engine::TmxLayer;
using engine::TmxMap;
using engine::TmxReader;

const std::string kDataDir = BRENMARCH_SOURCE_DIR "/tests/engine_ui/data";

// A failed read marks the test as failed with the reader's own error and hands back a default map,
// so the empty result is never dereferenced.
TmxMap readFixture(const std::string& name) {
    TmxReader reader;
    auto map = reader.readFile("maps/" + name, TmxReader::filesUnder(kDataDir));
    EXPECT_TRUE(map) << reader.error();
    return map ? *map : TmxMap{};
}

// The parameter is a file name below maps/, as readFixture expects it.
class EveryEncoding : public ::testing::TestWithParam<const char*> {};

// The same map saved with each layer format and both tileset forms reads back identically.
TEST_P(EveryEncoding, ReadsTheSameMap) {
    TmxMap map = readFixture(GetParam());
    EXPECT_EQ(map.width, 5);
    EXPECT_EQ(map.height, 3);
    EXPECT_EQ(map.tileWidth, 128);
    EXPECT_EQ(map.tileHeight, 128);
    EXPECT_EQ(map.properties.at("music"), "changjing-1");

    ASSERT_EQ(map.tilesets.size(), 2u);
    EXPECT_EQ(map.tilesets[0].firstGid, 1);
    // Picture paths are given in the same terms as the map's own name, from the data directory and
    // not from the map's folder. That is why the second tileset's picture below starts with tiles/
    // and not with maps/.
    EXPECT_EQ(map.tilesets[0].image, "maps/markers.png");
    EXPECT_EQ(map.tilesets[0].columns, 4);
    EXPECT_EQ(map.tilesets[1].firstGid, 17);
    EXPECT_EQ(map.tilesets[1].name, "ground");
    EXPECT_EQ(map.tilesets[1].tileCount, 8);
    EXPECT_EQ(map.tilesets[1].image, "tiles/ground.png");

    ASSERT_EQ(map.layers.size(), 2u);
    const TmxLayer* ground = map.layer("ground");
    ASSERT_NE(ground, nullptr);
    // Cells are stored row by row from the top, index = row * 5 + column. Index 14 is row 2,
    // column 4, and holds 23.
    EXPECT_EQ(ground->gids, (std::vector<uint32_t>{17, 18, 19, 20, 21, 22, 23, 24, 17, 18, 19, 20, 21, 22, 23}));
    const TmxLayer* decor = map.layer("decor");
    ASSERT_NE(decor, nullptr);
    EXPECT_EQ(decor->gids, (std::vector<uint32_t>{0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 3, 16}));
    // Flip bits sit in the top four bits of a 32-bit cell. The reader splits them off, so the gids
    // above are plain numbers, and keeps them shifted down by 28. Index 13 carries two flips at
    // once, index 14 none.
    EXPECT_EQ(decor->flags[2], TmxLayer::kFlipHorizontal >> 28);
    EXPECT_EQ(decor->flags[6], TmxLayer::kFlipVertical >> 28);
    EXPECT_EQ(decor->flags[13], (TmxLayer::kFlipHorizontal | TmxLayer::kFlipDiagonal) >> 28);
    EXPECT_EQ(decor->flags[14], 0);
    // The two sides of the border between the sets: the second begins at gid 17, so 16 is the last
    // one of the first. Gid 0 means an empty cell and belongs to no set.
    EXPECT_EQ(map.tilesetFor(16), &map.tilesets[0]);
    EXPECT_EQ(map.tilesetFor(17), &map.tilesets[1]);
    EXPECT_EQ(map.tilesetFor(0), nullptr);

    // A group without objects is still listed, so a caller can tell an empty group from an absent
    // one.
    ASSERT_NE(map.objectGroup("objects"), nullptr);
    EXPECT_TRUE(map.objectGroup("objects")->objects.empty());
}

INSTANTIATE_TEST_SUITE_P(TmxReader, EveryEncoding,
                         ::testing::Values("tiny_csv.tmx", "tiny_xml.tmx", "tiny_base64.tmx", "tiny_zlib.tmx",
                                           "tiny_gzip.tmx", "tiny_embedded.tmx"));

// File positions count down from the top of the map, the results count up from its bottom. On this
// map of 384 pixels the area at file y 20 with height 40 ends up at 384 - 20 - 40 = 324. The last
// object sits on the bottom edge and comes out at -128, which is the expected value.
TEST(TmxReader, ObjectsComeInBottomLeftOriginWithTheirProperties) {
    TmxMap map = readFixture("tiny_zlib.tmx");
    const auto* group = map.objectGroup("object");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->objects.size(), 4u);
    const auto& o = group->objects;
    // y = map pixel height (3 x 128) - file y - height
    EXPECT_EQ(o[0].name, "12");
    EXPECT_EQ(o[0].gid, 16u);
    EXPECT_EQ(o[0].x, 128);
    EXPECT_EQ(o[0].y, 384 - 256 - 128);
    EXPECT_EQ(o[1].type, "area");
    EXPECT_EQ(o[1].y, 384 - 20 - 40);
    EXPECT_EQ(o[1].width, 30);
    EXPECT_EQ(o[1].properties.at("level"), "3");
    EXPECT_EQ(o[1].properties.at("note"), "two\nlines");
    EXPECT_EQ(o[2].y, 384 - 100) << "an object without a height keeps its y";
    EXPECT_EQ(o[3].gid, 9u) << "flip bits of tile objects are cleared";
    // Tiled puts a tile object's y at its bottom edge; the rule still subtracts the height.
    EXPECT_EQ(o[3].y, 384 - 384 - 128);
}

TEST(TmxReader, ObjectClassAttributeOfTiledNineReadsAsType) {
    TmxReader reader;
    // The lookup may be null here because the map names no external tileset.
    auto map = reader.parse(R"(<map width="1" height="1" tilewidth="8" tileheight="8">
        <objectgroup name="g"><object class="chest" x="1" y="2"/></objectgroup></map>)",
                            "m.tmx", nullptr);
    ASSERT_TRUE(map) << reader.error();
    EXPECT_EQ(map->objectGroups[0].objects[0].type, "chest");
}

TEST(TmxReader, LayersInsideGroupLayersAreFound) {
    TmxReader reader;
    // The layer is asked for by its own name alone; the surrounding group adds no prefix to it.
    auto map = reader.parse(R"(<map width="2" height="1" tilewidth="8" tileheight="8">
        <group name="g"><layer name="inner"><data encoding="csv">1,2</data></layer></group></map>)",
                            "m.tmx", nullptr);
    ASSERT_TRUE(map) << reader.error();
    ASSERT_NE(map->layer("inner"), nullptr);
    EXPECT_EQ(map->layer("inner")->gids, (std::vector<uint32_t>{1, 2}));
}

// Compresses bytes into a zlib stream. The buffer starts at compressBound, the largest size the
// result can need; compress then stores the real length in size, and the resize cuts off the
// unused tail.
std::string zlibOf(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    out.resize(size);
    return out;
}

// Encodes three bytes as four digits and fills up a short last group with "=". "ABCD" gives "QUJD"
// for the first three bytes and "RA==" for the single one left over.
std::string base64Of(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to an unsigned byte matters for values from 128 up: a negative char would
        // spread its sign over the higher bits and spoil the other digits of the group.
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}

// Wraps a data element in a 2 x 2 map, so a correct layer has 4 tiles or, in binary form, 4 x 4 =
// 16 bytes. The error cases below are measured against these two numbers. Extra attributes land
// inside the map tag, after the blank that ends the raw string.
std::string mapWithData(const std::string& dataElement, const std::string& mapAttributes = "") {
    return R"(<?xml version="1.0"?><map width="2" height="2" tilewidth="8" tileheight="8" )" + mapAttributes +
           ">\n<layer name=\"ground\">\n" + dataElement + "\n</layer>\n</map>";
}

struct BadMap {
    const char* label;
    std::string text;
    std::string expected;  // part of the error after "bad.tmx: "
};

TEST(TmxReader, BadMapsAreRefusedNamingFilePlaceAndReason) {
    // Exactly the size the layer needs, so the gzip case that uses it can fail only on the
    // container format and not on the length.
    const std::string sixteenZeroBytes(16, '\0');
    // Each entry breaks one rule. In the size cases 12 raw bytes are 3 tiles of 4 bytes,
    // "12345678" unpacks to 8 bytes of the 16 needed, and a megabyte of zeros packs small but
    // unpacks far beyond the layer. CSV cells are counted from 1, so the "x" in 1,2,x,4 is cell 3.
    const std::vector<BadMap> cases = {
        {"not xml", "<map width=\"2\"\n<layer>", "line 2: not XML"},
        {"no map", "<tileset/>", "document: no <map> element"},
        {"isometric", mapWithData("", "orientation=\"isometric\""), "map: orientation 'isometric' is not supported"},
        {"infinite", mapWithData("", "infinite=\"1\""), "map: infinite maps are not supported"},
        {"zero width", "<map width=\"0\" height=\"2\" tilewidth=\"8\" tileheight=\"8\"/>",
         "map: width must be positive"},
        {"no tile size", "<map width=\"2\" height=\"2\" tilewidth=\"8\"/>", "map: missing attribute tileheight"},
        {"huge", "<map width=\"100000\" height=\"100000\" tilewidth=\"8\" tileheight=\"8\"/>", "map: too large"},
        {"short csv", mapWithData("<data encoding=\"csv\">1,2,3</data>"), "layer 'ground': expected 4 tiles, found 3"},
        {"long csv", mapWithData("<data encoding=\"csv\">1,2,3,4,5</data>"), "layer 'ground': more than the 4 tiles"},
        {"word in csv", mapWithData("<data encoding=\"csv\">1,2,x,4</data>"),
         "layer 'ground': CSV cell 3 is not a tile number"},
        {"bad base64", mapWithData("<data encoding=\"base64\">AA*A</data>"), "layer 'ground': invalid base64 data"},
        {"short base64", mapWithData("<data encoding=\"base64\">" + base64Of(std::string(12, '\0')) + "</data>"),
         "layer 'ground': expected 4 tiles, found 3"},
        {"corrupt zlib",
         mapWithData("<data encoding=\"base64\" compression=\"zlib\">" + base64Of("not zlib at all!") + "</data>"),
         "layer 'ground': zlib data is corrupt"},
        {"zlib too large",
         mapWithData("<data encoding=\"base64\" compression=\"zlib\">" + base64Of(zlibOf(std::string(1 << 20, '\0'))) +
                     "</data>"),
         "layer 'ground': decompressed data is larger than the layer"},
        {"zlib too small",
         mapWithData("<data encoding=\"base64\" compression=\"zlib\">" + base64Of(zlibOf("12345678")) + "</data>"),
         "layer 'ground': decompressed 8 bytes, the layer needs 16"},
        {"gzip given zlib",
         mapWithData("<data encoding=\"base64\" compression=\"gzip\">" + base64Of(zlibOf(sixteenZeroBytes)) +
                     "</data>"),
         "layer 'ground': gzip data is corrupt"},
        {"zstd", mapWithData("<data encoding=\"base64\" compression=\"zstd\">AAAA</data>"),
         "layer 'ground': unsupported compression 'zstd'"},
        {"chunks", mapWithData("<data encoding=\"csv\"><chunk x=\"0\" y=\"0\"/></data>"),
         "layer 'ground': chunked data"},
        {"no data", mapWithData(""), "layer 'ground': no <data>"},
        {"missing tsx",
         "<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"1\" source=\"gone.tsx\"/></map>",
         "tileset 'gone.tsx': external tileset gone.tsx cannot be read"},
        {"margin beyond the image",
         "<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"8\" "
         "tileheight=\"8\" margin=\"2147483647\" spacing=\"2147483647\"><image source=\"t.png\" width=\"16\" height=\"16\"/>"
         "</tileset></map>",
         "tileset 't': margin 2147483647 leaves no room for a 8 x 8 tile in the 16 x 16 image"},
        {"tileset without firstgid",
         "<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileset name=\"t\" tilewidth=\"8\" tileheight=\"8\"/></map>",
         "tileset 't': missing attribute firstgid"},
    };
    for (const BadMap& c : cases) {
        TmxReader reader;
        // The lookup finds no file at all, which is what makes gone.tsx unreadable; the other
        // cases never name an external file.
        EXPECT_FALSE(reader.parse(c.text, "bad.tmx", [](const std::string&) { return std::nullopt; })) << c.label;
        // Compares the beginning only, so details after the expected reason are free to change.
        EXPECT_EQ(reader.error().rfind("bad.tmx: " + c.expected, 0), 0u) << c.label << ": " << reader.error();
    }
}

TEST(TmxReader, ExternalTilesetErrorsNameTheTilesetFile) {
    TmxReader reader;
    // Stands in for the disk. The keys show how a source is resolved: sets/bad.tsx named in
    // maps/m.tmx is asked for as maps/sets/bad.tsx.
    auto files = [](const std::string& path) -> std::optional<std::string> {
        if (path == "maps/sets/bad.tsx") return std::string("<tileset name=\"b\">\n<image");
        if (path == "maps/sets/small.tsx") return std::string("<tileset name=\"s\" tileheight=\"8\"/>");
        return std::nullopt;
    };
    const std::string head =
        "<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"1\" source=\"sets/";
    EXPECT_FALSE(reader.parse(head + "bad.tsx\"/></map>", "maps/m.tmx", files));
    EXPECT_EQ(reader.error().rfind("maps/m.tmx: maps/sets/bad.tsx line 2: not XML", 0), 0u) << reader.error();
    // The same reader is used again on purpose: the new error has to replace the one from the
    // first call, since the next check compares the whole text.
    EXPECT_FALSE(reader.parse(head + "small.tsx\"/></map>", "maps/m.tmx", files));
    EXPECT_EQ(reader.error(), "maps/m.tmx: maps/sets/small.tsx: missing attribute tilewidth");
}

TEST(TmxReader, MissingFileIsReported) {
    TmxReader reader;
    EXPECT_FALSE(reader.readFile("maps/none.tmx", TmxReader::filesUnder(kDataDir)));
    EXPECT_EQ(reader.error().rfind("maps/none.tmx: cannot be read", 0), 0u) << reader.error();
}

TEST(TileData, Base64RejectsWhatIsNotBase64) {
    // Blanks and line breaks between the digits are skipped.
    EXPECT_EQ(engine::tiledata::decodeBase64(" QUJD\n RA== "), "ABCD");
    EXPECT_EQ(engine::tiledata::decodeBase64(""), "");
    // In order: a character outside the alphabet, a digit after padding, a lone digit that cannot
    // fill a byte, leftover bits that are not zero ("QQ==" would be the proper form), and one "="
    // too many.
    for (const char* bad : {"QUJ*", "QQ=Q", "Q", "QR==", "QUJDRA==="}) {
        EXPECT_FALSE(engine::tiledata::decodeBase64(bad)) << bad;
    }
}

}  // namespace
