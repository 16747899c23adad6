// artgen: the manifest grammar and its errors, table-driven entries, atlas packing and the fog
// tiles the map's corner rule draws with.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <fstream>

#include "ContentFixture.h"
#include "artgen/AtlasWriter.h"
#include "artgen/Manifest.h"
#include "artgen/Painters.h"

namespace fs = std::filesystem;

namespace {

// Empties the directory before handing it out, so a test never finds files left by an earlier run
// or an earlier call. Two uses that need their files at the same time must pass different names,
// because the second call deletes what the first one wrote.
std::string scratch(const std::string& name) {
    const std::string dir = std::string(BRENMARCH_BINARY_DIR) + "/tests/content/artgen_" + name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Parses `text` as if it were a manifest on disk, with `each` entries reading the shipped tables.
// The stream is a temporary that is closed at the end of its statement, so the text is complete on
// disk before readManifest opens it. The file name matters too: the error test looks for
// "manifest.txt:2: ".
Manifest readText(const std::string& name, const std::string& text, std::vector<std::string>& errors) {
    const std::string path = scratch(name) + "/manifest.txt";
    std::ofstream(path) << text;
    return readManifest(path, content_test::tablesDir(), errors);
}

// The game mirrors the party and the enemy hero as they walk and full-body portraits on the
// story's right-hand side: text on those pictures would read backwards. (Troop frames are drawn
// without a font at all.)
TEST(Manifest, ThePicturesTheGameMirrorsCarryNoText) {
    std::vector<std::string> errors;
    const Manifest manifest =
        readManifest(content_test::sourceDir() + "/content/art/manifest.txt", content_test::tablesDir(), errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    int mirrored = 0;
    for (const ArtEntry& entry : manifest.entries) {
        // rfind with position 0 can match only at the start, so this is a prefix test.
        if (entry.path.rfind("heroes/", 0) == 0 || entry.path.rfind("data/npc_quanshen/", 0) == 0) {
            ++mirrored;
            EXPECT_EQ(entry.label, "") << entry.path << " (" << entry.place.text() << ")";
        }
    }
    // Without this count the test would pass on an empty selection, for example after the two
    // directories were renamed in the manifest.
    EXPECT_GT(mirrored, 0);
}

struct BadLine {
    const char* line;
    const char* expected;
};

TEST(Manifest, ErrorsNameTheLine) {
    const BadLine cases[] = {
        {"picture a.png 10x ui \"x\"", "expected 'picture PATH WxH FAMILY LABEL'"},
        {"picture a.png 10x10 nope \"x\"", "unknown family 'nope'"},
        {"frame data/t.plist ui/a.png 10x10 ui \"unclosed", "unclosed quote"},
        {"frames data/t.plist a/%d.png 3 1 10x10 ui \"x\"", "expected 'frames"},
        {"frames data/t.plist a/b.png 1 3 10x10 ui \"x\"", "expected 'frames"},
        {"family bad #zz0000 box", "expected 'family NAME #rrggbb STYLE'"},
        {"family bad #ff0000 sparkle", "unknown style 'sparkle'"},
        {"each nosuch : picture a.png 10x10 ui \"x\"", "cannot read"},
        {"each hero : picture {nosuch}.png 10x10 ui \"x\"", "no column 'nosuch'"},
        {"sprite a.png", "unknown entry 'sprite'"},
    };
    for (const BadLine& bad : cases) {
        std::vector<std::string> errors;
        readText("errors", std::string("family ui #3d7eb5 box\n") + bad.line + "\n", errors);
        // Exactly one error is wanted even where an entry repeats over a table: the unknown column
        // in `each hero` must not be reported again for every hero.
        ASSERT_EQ(errors.size(), 1u) << bad.line;
        EXPECT_NE(errors[0].find("manifest.txt:2: "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(bad.expected), std::string::npos) << errors[0];
    }
}

TEST(Manifest, EachRepeatsPerRowFiltersAndSkipsEmptyFields) {
    std::vector<std::string> errors;
    // The second line claims icon 1 before the item rows do, so the label shows which of the two
    // entries was kept.
    const Manifest m = readText(
        "each",
        "family ui #3d7eb5 box  # a comment after a colour\n"
        "picture data/icon/1.png 10x10 ui \"first wins\"\n"
        "each item if slot=0 : picture data/icon/{id}.png 10x10 ui \"{name}\"\n"
        "each heroskill : frames data/texiao/{effectAtlas}.plist texiao/{effectAtlas}/%d.png 1 {frameCount} 8x8 ui \"{effectAtlas}\"\n",
        errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    std::map<std::string, const ArtEntry*> byPath;
    // Frames of different atlases may share a path, so the key holds both. A single picture has no
    // atlas, and its key starts with the bar. Assignment lets a later entry replace an earlier
    // one, so a kept duplicate of icon 1 would show up as a wrong label.
    for (const ArtEntry& e : m.entries) byPath[e.atlas + "|" + e.path] = &e;
    ASSERT_TRUE(byPath.count("|data/icon/1.png"));
    EXPECT_EQ(byPath["|data/icon/1.png"]->label, "first wins");
    EXPECT_TRUE(byPath.count("|data/icon/117.png"));
    EXPECT_FALSE(byPath.count("|data/icon/16.png"));  // equipment: slot 1
    // Skill 1's effect (8 frames), each frame once although several skills share an atlas.
    EXPECT_TRUE(byPath.count("data/texiao/gongji_texiao.plist|texiao/gongji_texiao/8.png"));
    EXPECT_FALSE(byPath.count("data/texiao/gongji_texiao.plist|texiao/gongji_texiao/9.png"));
    // An empty effectAtlas would expand to "texiao//1.png", which is why a double slash betrays a
    // row that should have been skipped.
    for (const ArtEntry& e : m.entries)
        EXPECT_EQ(e.path.find("texiao//"), std::string::npos) << "a passive skill without atlas was drawn";
}

// SDL_ttf is started once for the whole suite, while each test gets its own FontCache. The cache
// is therefore built after TTF_Init and destroyed before TTF_Quit, an order to keep if it ever
// becomes shared.
class Drawing : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
    static void TearDownTestSuite() { TTF_Quit(); }
    FontCache fonts{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
};

// Reads the fourth byte of a four-byte pixel. Rows are stepped by pitch, since a surface may pad
// them beyond width * 4. The caller keeps x and y inside the canvas.
uint8_t alphaAt(const Canvas& c, int x, int y) {
    return static_cast<const uint8_t*>(c.surface()->pixels)[y * c.surface()->pitch + x * 4 + 3];
}

// gid = (t mod 4) * 4 + t / 4 + 1 with corners top-left 2, top-right 1, bottom-right 4, bottom-left 8.
TEST_F(Drawing, FogTilesOpenTheCornersTheirGidNames) {
    ArtEntry fog;
    fog.kind = ArtEntry::Kind::Tiles;
    fog.tileSet = "fog";
    fog.tileSize = 128;
    std::string error;
    const Canvas sheet = paintTileset(fog, fonts, error);
    ASSERT_TRUE(error.empty()) << error;
    struct Case {
        int gid;
        bool topLeft, topRight, bottomRight, bottomLeft;
    };
    // Worked from the formula above: bottom-right alone is t = 4, giving 0 * 4 + 1 + 1 = 2;
    // top-left with top-right is t = 3, giving 3 * 4 + 0 + 1 = 13; all four are t = 15, giving 16.
    const Case cases[] = {{1, false, false, false, false}, {2, false, false, true, false},
                          {5, false, true, false, false},  {9, true, false, false, false},
                          {3, false, false, false, true},  {16, true, true, true, true},
                          {13, true, true, false, false}};
    for (const Case& k : cases) {
        // Gids count from 1 along rows of four tiles: gid 13 is index 12, column 0 and row 3, so
        // its tile starts at (0, 384).
        const int ox = ((k.gid - 1) % 4) * 128, oy = ((k.gid - 1) / 4) * 128;
        const auto open = [&](int x, int y) { return alphaAt(sheet, ox + x, oy + y) < 40; };
        EXPECT_EQ(open(2, 2), k.topLeft) << "gid " << k.gid;
        EXPECT_EQ(open(125, 2), k.topRight) << "gid " << k.gid;
        EXPECT_EQ(open(125, 125), k.bottomRight) << "gid " << k.gid;
        EXPECT_EQ(open(2, 125), k.bottomLeft) << "gid " << k.gid;
    }
}

TEST_F(Drawing, AtlasFramesDoNotOverlapOnTheirPage) {
    AtlasWriter writer;
    std::vector<std::pair<std::string, std::pair<int, int>>> sizes;
    for (int i = 0; i < 40; ++i) {
        // Widths run from 20 to 199 and heights from 16 to 155 in a fixed but uneven sequence; i =
        // 5 gives 25 x 141. The packer thus meets mixed shapes, and a failure can be repeated.
        const int w = 20 + (i * 37) % 180, h = 16 + (i * 53) % 140;
        writer.add("data/test.plist", "f/" + std::to_string(i) + ".png", Canvas(w, h));
        sizes.push_back({"f/" + std::to_string(i) + ".png", {w, h}});
    }
    const std::string root = scratch("atlas");
    std::vector<std::string> errors;
    ASSERT_EQ(writer.writeAll(root, errors), 1);
    ASSERT_TRUE(errors.empty());
    std::ifstream plist(root + "/data/test.plist");
    const std::string text((std::istreambuf_iterator<char>(plist)), std::istreambuf_iterator<char>());
    std::vector<SDL_Rect> rects;
    for (size_t at = text.find("<key>frame</key><string>{{"); at != std::string::npos;
         at = text.find("<key>frame</key><string>{{", at + 1)) {
        SDL_Rect r;
        ASSERT_EQ(std::sscanf(text.c_str() + at, "<key>frame</key><string>{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h),
                  4);
        rects.push_back(r);
    }
    // A frame dropped from the plist would escape the overlap check below, so the counts are
    // compared first. Frames that merely touch at an edge do not intersect for SDL.
    ASSERT_EQ(rects.size(), sizes.size());
    for (size_t a = 0; a < rects.size(); ++a)
        for (size_t b = a + 1; b < rects.size(); ++b)
            EXPECT_FALSE(SDL_HasIntersection(&rects[a], &rects[b])) << a << " and " << b;
    EXPECT_TRUE(fs::is_regular_file(root + "/data/test.png"));
}

TEST_F(Drawing, TroopFramesFollowTheTroopsDrawingFields) {
    ArtEntry troop;
    troop.kind = ArtEntry::Kind::Troop;
    troop.image = 5002;
    troop.body = 60;
    troop.head = 90;
    troop.ranged = true;
    troop.label = "弓箭手";
    const auto frames = paintTroop(troop);
    ASSERT_EQ(frames.size(), 25u);  // 4 + 6 + 6 + 2 + 6, and the projectile
    EXPECT_EQ(frames.front().first, "guaiwu/5002/daiji/1.png");
    EXPECT_EQ(frames.back().first, "guaiwu/5002/zidan.png");
    // Frame width = body + 40, height = head + 30: the table's anchor (50, 14) is the feet.
    EXPECT_EQ(frames.front().second.width(), 100);
    EXPECT_EQ(frames.front().second.height(), 120);
    // The anchor's 14 is measured from the bottom while canvas rows count from the top, so the
    // probe at y = 96 lies ten pixels above the feet, where the body must be painted.
    EXPECT_GT(alphaAt(frames.front().second, 50, 120 - 14 - 10), 0);
}

}  // namespace
