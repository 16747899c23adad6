/*
 * Checks how font names lead to font files and how text is measured, wrapped and drawn. The font
 * map is shared by the whole process, so tests that alter it hold a guard whose destructor loads
 * the built-in map again, even when an assertion ends the test early. Layout tests read sizes
 * straight after creating or changing a label, with no frame run in between. The drawing test
 * takes a screenshot instead and counts bright pixels inside the label's box. The bitmap font test
 * writes its own font files to a temporary folder and points the file search there while it runs.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "Fixtures.h"
#include "engine/io/FileService.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/Director.h"
#include "engine/scene/FontConfig.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Driver.h"

using namespace engine;
using engine::testing::Driver;

namespace {

const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Restores the built-in font map after a test changed it.
struct FontMapGuard {
    ~FontMapGuard() { FontConfig::instance().loadDefault(); }
};

// Counts pixels with at least one colour channel above 128. The area must lie inside the picture,
// as pixels are read without a bounds check.
int countLitPixels(const std::string& png, SDL_Rect area) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    // RGBA32 puts the bytes in R, G, B, A order on every platform, which the indices below rely
    // on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int lit = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            if (p[0] > 128 || p[1] > 128 || p[2] > 128) ++lit;
        }
    }
    SDL_FreeSurface(s);
    return lit;
}

}  // namespace

TEST(FontMap, NamesMapToTheFirstExistingFileAndEverythingElseToTheDefault) {
    FontMapGuard guard;
    FontConfig& fonts = FontConfig::instance();
    // Each list starts with a missing file, so a right answer proves the lookup moved on to the
    // next entry. "Yahei" is a plain string rather than a list, which is accepted too.
    ASSERT_TRUE(fonts.loadFromText(std::string(R"({"default": ["/nowhere/a.ttf", ")") + kCjkFont +
                                       R"("], "fonts": {"Helvetica": ["/nowhere/helvetica.ttf", ")" + kLatinFont +
                                       R"("], "Yahei": "/nowhere/yahei.ttf"}})",
                                   "test"));
    EXPECT_EQ(fonts.fontFileFor("Helvetica"), kLatinFont);
    EXPECT_EQ(fonts.fontFileFor("Yahei"), kCjkFont);       // its only file is missing
    EXPECT_EQ(fonts.fontFileFor("微软雅黑"), kCjkFont);    // not mapped
    EXPECT_EQ(fonts.fontFileFor(kLatinFont), kLatinFont);  // a font file by path

    Driver driver;
    // A number is neither a file nor a list, so the load returns false. The second argument is the
    // label that the logged message starts with.
    EXPECT_FALSE(fonts.loadFromText(R"({"fonts": {"Helvetica": 12}})", "fonts.json"));
    EXPECT_TRUE(driver.logContains("fonts.json: font \"Helvetica\" must be a file or a list of files"));
    EXPECT_FALSE(fonts.loadFromText("{not json", "fonts.json"));
    EXPECT_EQ(fonts.fontFileFor("Helvetica"), kLatinFont);  // unchanged by the bad files
}

TEST(FontMap, WithoutAConfigEveryNameUsesACjkSystemFontThatCoversChinese) {
    FontMapGuard guard;
    FontConfig::instance().loadDefault();
    const std::string file = FontConfig::instance().fontFileFor("Helvetica");
    ASSERT_FALSE(file.empty());
    // There is no driver in this test, so SDL_ttf is initialised here before a font is opened.
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(file.c_str(), 24);
    ASSERT_NE(font, nullptr);
    // The check goes by code point, not by byte, and includes the full-width comma.
    for (uint32_t cp : decodeUtf8("健康游戏忠告，抵制不良游戏")) {
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << "U+" << std::hex << cp;
    }
    TTF_CloseFont(font);
}

TEST(LabelLayout, LinesBreakAtNewlinesAndWrapInsideABox) {
    Driver driver;
    Label* one = Label::createWithSystemFont("攻击", "Helvetica", 40);
    // One line's height is the unit for the two-line label below.
    const float lineHeight = one->getContentSize().height;
    EXPECT_GT(lineHeight, 40 * 0.9f);
    EXPECT_GT(one->getContentSize().width, 60);

    Label* two = Label::createWithSystemFont("第一行\n第二行", "Helvetica", 40);
    EXPECT_EQ(two->getLines().size(), 2u);
    EXPECT_FLOAT_EQ(two->getContentSize().height, 2 * lineHeight);

    // The guide bubble: 26 px text in a 190 x 100 box; a free height grows with the text.
    const std::string story = "点击这里建造一座新的建筑，然后招募士兵出发远征";
    // A height of 0 leaves the height free, while the width stays 190 even if no line fills it.
    Label* bubble = Label::createWithSystemFont(story, "Helvetica", 26, Size(190, 0));
    EXPECT_FLOAT_EQ(bubble->getContentSize().width, 190);
    ASSERT_GT(bubble->getLines().size(), 2u);
    std::string joined;
    for (const std::string& line : bubble->getLines()) {
        // Measured without a box, the label's width is that of the text itself, not the wrap
        // width.
        Label* measured = Label::createWithSystemFont(line, "Helvetica", 26);
        EXPECT_LE(measured->getContentSize().width, 190);
        joined += line;
    }
    EXPECT_EQ(joined, story);  // nothing lost or added
    // The height of a single character at the same size gives the height per line, since line
    // height depends on the font and not on the text.
    const float bubbleLine = Label::createWithSystemFont("点", "Helvetica", 26)->getContentSize().height;
    EXPECT_FLOAT_EQ(bubble->getContentSize().height, bubbleLine * bubble->getLines().size());

    // With both dimensions given, the content size is the box, whatever height the wrapped text
    // needs.
    Label* boxed = Label::createWithSystemFont(story, "Helvetica", 26, Size(190, 100), TextHAlignment::Left,
                                               TextVAlignment::Center);
    EXPECT_EQ(boxed->getContentSize(), Size(190, 100));

    // Text with spaces breaks between words, and the space at a break belongs to neither line.
    Label* words = Label::createWithSystemFont("reach the castle gate", "Helvetica", 20, Size(120, 0));
    for (const std::string& line : words->getLines()) {
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
    }
    // The width of 120 is chosen so that "castle" does not fit on the first line; any piece of it
    // there would mean a split word.
    EXPECT_EQ(words->getLines().front().find("cas"), std::string::npos);  // words stay whole
}

TEST(LabelLayout, ChangingTextOrSizeRelaysOutAtOnceWithoutDrawing) {
    Driver driver;
    Label* label = Label::createWithSystemFont("1", "Helvetica", 20);
    const float narrow = label->getContentSize().width;
    label->setString("12345");
    // Five digits must be more than three times as wide as one; the doubled font size below raises
    // the bound to six times.
    EXPECT_GT(label->getContentSize().width, narrow * 3);
    label->setSystemFontSize(40);
    EXPECT_EQ(label->getSystemFontSize(), 40);
    EXPECT_GT(label->getContentSize().width, narrow * 6);
    EXPECT_EQ(label->getDisplayedText(), "12345");
    // Empty text has no height either: the size is zero, not one blank line.
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
}

TEST(LabelDrawing, ChineseTextWithOutlineIsDrawnAsGlyphs) {
    test_support::TempDir dir;
    Driver driver({.render = true});
    Scene* scene = Scene::create();
    Label* label = Label::createWithSystemFont("三国", "微软雅黑", 60);
    label->enableOutline(Color4B::BLACK, 2);
    // Yellow passes the brightness threshold in red and green, while the black outline counts as
    // dark like the background.
    label->setColor(Color3B(255, 255, 0));
    label->setPosition(Vec2(375, 667));
    scene->addChild(label);
    driver.runScene(scene);
    ASSERT_TRUE(driver.screenshot(dir.file("label.png")));
    const Size size = label->getContentSize();
    // The label is centred in the 750 x 1334 frame, so y counted from the top or from the bottom
    // is 667 and no flip is needed.
    const SDL_Rect box{static_cast<int>(375 - size.width / 2), static_cast<int>(667 - size.height / 2),
                       static_cast<int>(size.width), static_cast<int>(size.height)};
    const int lit = countLitPixels(dir.file("label.png"), box);
    // Glyph strokes cover part of the box: neither nothing nor two filled boxes.
    EXPECT_GT(lit, box.w * box.h / 10);
    EXPECT_LT(lit, box.w * box.h * 8 / 10);
}

TEST(BitmapFontLabel, GlyphsAdvanceWithKerningAndBadFilesAreReportedByLine) {
    test_support::TempDir dir;
    Driver driver;
    fixtures::writePng(dir.file("data/font/numbers.png"), 64, 16, {255, 255, 255, 255});
    // The ids are character codes: 49 is '1', 50 is '2' and 45 is '-'. Kerning applies to '1'
    // followed by '2' only.
    dir.write("data/font/numbers.fnt",
              "info face=\"numbers\" size=16\n"
              "common lineHeight=18 base=14 scaleW=64 scaleH=16 pages=1\n"
              "page id=0 file=\"numbers.png\"\n"
              "chars count=3\n"
              "char id=49 x=0 y=0 width=8 height=14 xoffset=1 yoffset=2 xadvance=10 page=0\n"
              "char id=50 x=8 y=0 width=9 height=14 xoffset=0 yoffset=2 xadvance=11 page=0\n"
              "char id=45 x=17 y=0 width=6 height=3 xoffset=0 yoffset=8 xadvance=7 page=0\n"
              "kerning first=49 second=50 amount=-2\n");
    // The label's relative path is looked up in the temporary folder.
    FileService::instance().setSearchPaths({dir.path()});
    Label* damage = Label::createWithBMFont("data/font/numbers.fnt", "-12");
    EXPECT_TRUE(damage->isBitmapFont());
    // The width adds the advances 7, 10 and 11 and the kerning of -2, giving 26; glyph widths and
    // offsets play no part. The height is the font's lineHeight.
    EXPECT_EQ(damage->getContentSize(), Size(7 + 10 - 2 + 11, 18));
    // Two advances of 10 give 20: the skipped character leaves no gap.
    damage->setString("1?1");  // no glyph for '?': skipped
    EXPECT_EQ(damage->getContentSize().width, 20);

    // The third line has no xadvance, and that is the line number the message must name.
    dir.write("data/font/bad.fnt",
              "common lineHeight=18 base=14\n"
              "page id=0 file=\"numbers.png\"\n"
              "char id=49 x=0 y=0 width=8 height=14 xoffset=1 yoffset=2 page=0\n");
    // A font that fails to load still yields a label, but one of zero size.
    Label* broken = Label::createWithBMFont("data/font/bad.fnt", "1");
    EXPECT_EQ(broken->getContentSize(), Size::ZERO);
    EXPECT_TRUE(driver.logContains("data/font/bad.fnt: line 3: \"char\" needs"));
    // The search paths are shared, so they are reset before the folder goes away.
    FileService::instance().setSearchPaths({});
}
