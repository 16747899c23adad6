// The built resource root holds every picture, frame, sound and map the game names: the ones
// its tables name by id, and the literal paths in its sources.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "ContentFixture.h"
#include "data/TableRecords.h"
#include "tablec/TableCompiler.h"

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isFile(const std::string& relative) {
    // A path counts if it is a regular file in the built root or in the source tree's Resources; a
    // directory of that name does not.
    return fs::is_regular_file(content_test::builtResources() + "/" + relative) ||
           fs::is_regular_file(content_test::sourceDir() + "/Resources/" + relative);
}

// PNG width and height from the IHDR chunk.
std::pair<int, int> pngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A PNG starts with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte type,
    // which puts the width at byte 16 and the height at byte 20. The zero fill makes a header cut
    // short before those bytes read as size 0, so frames on such a page fail the bounds check.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores numbers with the high byte first: the bytes 0, 0, 4, 0 give 4 << 8 = 1024.
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {be32(16), be32(20)};
}

// Every atlas of the built root: frame name -> atlas, each frame checked to lie on its page.
class Atlases : public testing::Test {
protected:
    // Runs once before the suite's first test and fills frames_, which the tests then only read. A
    // failed ASSERT returns from this function and leaves in the map the frames gathered up to
    // then.
    static void SetUpTestSuite() {
        frames_ = new std::map<std::string, std::string>;
        for (const auto& entry : fs::recursive_directory_iterator(content_test::builtResources())) {
            if (entry.path().extension() != ".plist") continue;
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_file(entry.path().c_str())) << entry.path();
            const pugi::xml_node dict = doc.child("plist").child("dict");
            pugi::xml_node framesDict, meta;
            // A plist dict is a flat run of siblings, key then value, so a key's value is the
            // element that follows it and not a child of it.
            for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
                if (std::string(key.text().get()) == "frames") framesDict = key.next_sibling("dict");
                if (std::string(key.text().get()) == "metadata") meta = key.next_sibling("dict");
            }
            std::string page;
            for (pugi::xml_node key = meta.child("key"); key; key = key.next_sibling("key"))
                if (std::string(key.text().get()) == "textureFileName") page = key.next_sibling().text().get();
            // The texture name is taken relative to the folder of its .plist, not to the resource
            // root.
            const fs::path pagePath = entry.path().parent_path() / page;
            ASSERT_TRUE(fs::is_regular_file(pagePath)) << entry.path() << " names a missing page " << page;
            const auto [pageW, pageH] = pngSize(pagePath);
            for (pugi::xml_node key = framesDict.child("key"); key; key = key.next_sibling("key")) {
                // Takes the first string in the frame's dict whatever key it belongs to, so the
                // rectangle has to come before other strings there.
                const std::string rect = key.next_sibling("dict").child("string").text().get();  // {{x,y},{w,h}}
                int x = 0, y = 0, w = 0, h = 0;
                ASSERT_EQ(std::sscanf(rect.c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h), 4) << rect;
                // A frame {{2,4},{64,32}} reaches x 66 and y 36 and needs a page of at least 66 by
                // 36; touching the page's edge is allowed.
                EXPECT_LE(x + w, pageW) << key.text().get();
                EXPECT_LE(y + h, pageH) << key.text().get();
                (*frames_)[key.text().get()] = fs::relative(entry.path(), content_test::builtResources()).string();
            }
        }
    }
    static void TearDownTestSuite() { delete frames_; }

    // With no atlas given, a frame in any atlas will do. Otherwise it must be recorded under
    // exactly that .plist path, relative to the built root, such as data/tex1.plist.
    static bool hasFrame(const std::string& name, const std::string& atlas = "") {
        const auto it = frames_->find(name);
        return it != frames_->end() && (atlas.empty() || it->second == atlas);
    }
    // Compiles the source tables afresh on each call. The check is an EXPECT because a fatal
    // ASSERT cannot be used in a function that returns a value.
    static CompiledTables tables() {
        Diagnostics diagnostics;
        CompiledTables t = compileTableDirectory(content_test::tablesDir(), diagnostics);
        EXPECT_FALSE(diagnostics.hasErrors());
        return t;
    }

    // Maps a frame name to the atlas that holds it. A name found in two atlases keeps the one
    // visited last, and a directory walk has no fixed order, so the checks that name an atlas rely
    // on frame names being unique across atlases.
    static std::map<std::string, std::string>* frames_;
};
std::map<std::string, std::string>* Atlases::frames_ = nullptr;

// Table texts are fixed-size char arrays. The length stops at the first zero byte or at the end of
// the field, so a char[4] holding "ab" gives two characters, and one filled with four gives all
// four without reading into the next field.
template <size_t N>
std::string text(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

TEST_F(Atlases, EveryTroopImageHasItsAnimationSheet) {
    const CompiledTables t = tables();
    const CompiledTable* troops = t.find("bingzhong");
    // Frames needed per folder, numbered from 1: 24 in all for each troop. Image 12 needs
    // guaiwu/12/daiji/1.png to 4.png, guaiwu/12/xingzou/1.png to 6.png and so on, all in
    // data/guaiwu/12.plist and not spread over other atlases.
    const std::pair<const char*, int> folders[] = {
        {"daiji", 4}, {"xingzou", 6}, {"gongji", 6}, {"shouji", 2}, {"siwang", 6}};
    for (size_t i = 0; i < troops->rowCount(); ++i) {
        const auto troop = troops->record<tagTBingzhongCfg>(i);
        const std::string image = std::to_string(troop.imageId);
        const std::string atlas = "data/guaiwu/" + image + ".plist";
        for (const auto& [folder, count] : folders)
            for (int n = 1; n <= count; ++n)
                EXPECT_TRUE(hasFrame("guaiwu/" + image + "/" + folder + "/" + std::to_string(n) + ".png", atlas))
                    << atlas << " " << folder << n;
        // Only ranged troops must have the zidan frame; its absence from another troop's sheet is
        // not reported.
        if (troop.ranged) {
            EXPECT_TRUE(hasFrame("guaiwu/" + image + "/zidan.png", atlas)) << atlas;
        }
        EXPECT_TRUE(isFile("data/icon/guaiwu/" + image + ".png")) << image;
    }
}

TEST_F(Atlases, EverySkillEffectBuffIconAndSoundExists) {
    const CompiledTables t = tables();
    const CompiledTable* skills = t.find("heroskill");
    for (size_t i = 0; i < skills->rowCount(); ++i) {
        const auto s = skills->record<tagTHeroSkillCfg>(i);
        const std::string effect = text(s.effectAtlas);
        // An empty text field means the skill has no such asset, so there is nothing to look for;
        // the icon and the sound below follow the same rule.
        if (!effect.empty()) {
            for (int n = 1; n <= s.frameCount; ++n)
                EXPECT_TRUE(
                    hasFrame("texiao/" + effect + "/" + std::to_string(n) + ".png", "data/texiao/" + effect + ".plist"))
                    << effect << n;
        }
        if (!text(s.buffIcon).empty()) {
            EXPECT_TRUE(isFile("data/texiao/BUFF/" + text(s.buffIcon) + ".jpg")) << s.id;
        }
        if (!text(s.sound).empty()) {
            EXPECT_TRUE(isFile("ms/" + text(s.sound) + ".mp3")) << s.id;
        }
    }
}

TEST_F(Atlases, PicturesNamedByTableIdsExist) {
    const CompiledTables t = tables();
    for (int id = 1; id <= 75; ++id) {
        EXPECT_TRUE(isFile("data/npc_quanshen/" + std::to_string(id) + ".png")) << id;
        EXPECT_TRUE(isFile("data/npc_tou/" + std::to_string(id) + ".png")) << id;
    }
    const CompiledTable* items = t.find("item");
    for (size_t i = 0; i < items->rowCount(); ++i) {
        const auto item = items->record<tagTItemCfg>(i);
        EXPECT_TRUE(isFile("data/icon/" + std::to_string(item.id) + ".png")) << item.id;
        // Items in slot 0 need two more pictures under their id: a loose file and an atlas frame.
        if (item.slot == 0) {
            EXPECT_TRUE(isFile("data/icon_xiaoziyuan/" + std::to_string(item.id) + ".png")) << item.id;
            EXPECT_TRUE(hasFrame("ui/ziyuan/" + std::to_string(item.id) + ".png")) << item.id;
        }
    }
    for (const char* name : {"data/icon_xiaoziyuan/15.png", "data/icon_xiaoziyuan/16.png", "data/icon/guaji.png"})
        EXPECT_TRUE(isFile(name)) << name;
    const CompiledTable* maps = t.find("map");
    for (size_t i = 0; i < maps->rowCount(); ++i) {
        const auto m = maps->record<tagTMapCfg>(i);
        EXPECT_TRUE(isFile("data/dabeijing/zhandoubeijing" + text(m.background) + ".jpg")) << m.id;
        // Only ids up to 24 need a button frame, the same 24 ids that WorldMapsTest.cpp expects on
        // the overview. A higher id still needs its background and its tile map.
        if (m.id <= 24) {
            EXPECT_TRUE(hasFrame("ui/anning/bnt-" + std::to_string(m.id) + ".png")) << m.id;
        }
        char tmx[48];
        // The id is padded to two digits, so map 7 is map07.tmx and map 12 is map12.tmx.
        std::snprintf(tmx, sizeof tmx, "data/map/map01/map%02d.tmx", m.id);
        // Unlike isFile, this looks in the built root alone, so a tile map that is in Resources
        // but did not reach the build fails here.
        EXPECT_TRUE(fs::is_regular_file(content_test::builtResources() + "/" + tmx)) << tmx;
    }
    const CompiledTable* story = t.find("juqing");
    for (size_t i = 0; i < story->rowCount(); ++i) {
        const auto line = story->record<tagTJuqingCfg>(i);
        EXPECT_TRUE(isFile("data/npc_quanshen/" + text(line.portrait) + ".png")) << line.storyId << ":" << line.line;
    }
    for (size_t i = 0; i < t.find("building")->rowCount(); ++i)
        EXPECT_TRUE(
            hasFrame("ui/jianzhuxiaotu/" + std::to_string(t.find("building")->record<tagTBuildingCfg>(i).id) + ".png"));
    for (int kind = 1; kind <= 5; ++kind)
        EXPECT_TRUE(hasFrame("ui/jianzhuxiaotu/k" + std::to_string(kind) + ".png")) << kind;
    for (size_t i = 0; i < t.find("keji")->rowCount(); ++i)
        EXPECT_TRUE(hasFrame("ui/kejiicon/" + std::to_string(t.find("keji")->record<tagTKejiCfg>(i).icon) + ".png"));
    for (size_t i = 0; i < t.find("achieve")->rowCount(); ++i)
        EXPECT_TRUE(
            isFile("data/icon/chengjiu/" + std::to_string(t.find("achieve")->record<tagTAchieveCfg>(i).icon) + ".png"));
    for (int product = 1; product <= 10; ++product)
        EXPECT_TRUE(isFile("data/icon/zuanshi/" + std::to_string(product) + ".png"));
    for (size_t i = 0; i < t.find("random")->rowCount(); ++i)
        EXPECT_TRUE(hasFrame("ui/anning/" + text(t.find("random")->record<tagTRandomCfg>(i).buttonPicture) + ".png"));
    for (size_t i = 0; i < t.find("shop")->rowCount(); ++i) {
        const auto offer = t.find("shop")->record<tagTShopCfg>(i);
        // The picture is looked up as a ui/anning frame for offers of kind 3 only; the picture
        // field of the other kinds is not checked.
        if (offer.kind == 3) {
            EXPECT_TRUE(hasFrame("ui/anning/" + text(offer.picture) + ".png")) << offer.id;
        }
    }
}

// ui/ frames live in the launch atlases, which the game loads before any screen.
TEST_F(Atlases, UiFramesAreInTheLaunchAtlases) {
    const std::set<std::string> launch = {"data/tex1.plist", "data/tex2.plist", "data/tex3.plist",
                                          "data/tex4.plist", "data/tex5.plist", "data/local_cn.plist"};
    for (const std::string& atlas : launch) EXPECT_TRUE(isFile(atlas)) << atlas;
    // rfind with position 0 can match only at the start of the name, which makes it a prefix test:
    // "ui/a.png" is held to the launch atlases, "heroes/ui/a.png" is not.
    for (const auto& [frame, atlas] : *frames_)
        if (frame.rfind("ui/", 0) == 0) {
            EXPECT_TRUE(launch.count(atlas)) << frame << " is in " << atlas;
        }
}

// Every literal asset path in the game's sources: frames must be in an atlas, files on disk.
TEST_F(Atlases, EveryAssetPathInTheSourcesResolves) {
    // Group 1 is the path without its quotes. The whole literal has to be a path, so pieces joined
    // at run time do not match, and the excluded % skips format strings such as
    // "data/map/map01/map%02d.tmx". Pictures with such computed names have to be covered by the
    // table tests above.
    static const std::regex kPath(
        "\"((?:data|ui|tex|texiao|guaiwu|heroes|ms)/[^\"%]*\\.(?:png|jpg|plist|fnt|tmx|mp3)|movecursor[0-9]\\.png|blackCloud2\\.tmx)\"");
    int frames = 0;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(content_test::sourceDir() + "/Classes")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string source = readText(entry.path());
        // The match iterators point into source, so the string has to outlive the loop. The
        // default-constructed end marks that there are no more matches.
        for (std::sregex_iterator m(source.begin(), source.end(), kPath), end; m != end; ++m) {
            const std::string path = (*m)[1].str();
            // The prefix decides how a path is looked up: "ui/x.png" and "movecursor1.png" are
            // atlas frames, while "data/x.png", "ms/x.mp3" and "blackCloud2.tmx" are files on
            // disk. A new family of frames has to be added here as well as to the pattern, or it
            // would be searched for as files.
            const bool frame = path.rfind("ui/", 0) == 0 || path.rfind("texiao/", 0) == 0 ||
                               path.rfind("guaiwu/", 0) == 0 || path.rfind("heroes/", 0) == 0 ||
                               path.rfind("movecursor", 0) == 0;
            EXPECT_TRUE(frame ? hasFrame(path) : isFile(path)) << path << " named in " << entry.path().filename();
            // The conditional yields the counter itself, not a copy, so the increment lands in
            // frames or in files.
            ++(frame ? frames : files);
        }
    }
    // A pattern that matches nothing would pass: the scan must have seen both kinds.
    EXPECT_GT(frames, 0) << "no atlas frame named in the sources was found";
    EXPECT_GT(files, 0) << "no asset file named in the sources was found";
    // Stores the total in the test report, where a sudden drop shows that the pattern has stopped
    // matching some of the paths.
    RecordProperty("paths_checked", frames + files);
}

// Layouts name their static art as {"frame": …} (a launch-atlas frame) or {"file": …}; every
// such picture must be drawn by the art manifest or shipped in Resources/.
TEST_F(Atlases, EveryPictureALayoutNamesResolves) {
    // Group 1 tells which kind of reference it is and group 2 is the name. Spaces around the colon
    // are allowed; an empty name does not match and is passed over.
    static const std::regex kPicture("\"(frame|file)\"\\s*:\\s*\"([^\"]+)\"");
    for (const auto& entry : fs::recursive_directory_iterator(content_test::sourceDir() + "/Resources")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".ExportJson" && ext != ".json") continue;
        const std::string layout = readText(entry.path());
        for (std::sregex_iterator m(layout.begin(), layout.end(), kPicture), end; m != end; ++m) {
            const std::string picture = (*m)[2].str();
            // Any atlas satisfies a frame reference here. That ui/ frames sit in a launch atlas is
            // held by UiFramesAreInTheLaunchAtlases.
            EXPECT_TRUE((*m)[1].str() == "frame" ? hasFrame(picture) : isFile(picture))
                << picture << " in " << entry.path().filename() << " is not in content/art/manifest.txt";
        }
    }
}

TEST_F(Atlases, FontsMapsAndSoundsListedAreBuilt) {
    for (const char* name :
         {"data/font/numbers.fnt", "data/font/numbers.png", "blackCloud2.tmx", "blackCloud2.png", "data/bigmap.tmx",
          "data/bigmap.png", "data/map/map01/markers.png", "data/map/map01/ground.png"})
        EXPECT_TRUE(isFile(name)) << name;
    std::stringstream list(readText(content_test::sourceDir() + "/content/audio/sounds.txt"));
    std::string line;
    int sounds = 0;
    while (std::getline(list, line)) {
        std::stringstream words(line);
        std::string name;
        // The sound's name is the first word of the line and the rest is ignored. Blank lines and
        // lines starting with # are skipped.
        if (!(words >> name) || name[0] == '#') continue;
        // An empty sound file fails the check. A missing one makes file_size throw, which ends the
        // test at that name instead of going on to the next.
        EXPECT_GT(fs::file_size(content_test::builtResources() + "/ms/" + name + ".mp3"), 0u) << name;
        ++sounds;
    }
    // Without this, a list with no entries would pass with nothing checked.
    EXPECT_GT(sounds, 0);
}

}  // namespace
