/*
 * Loads sprite atlases and pictures from files written by the tests and checks them from the
 * parsed frame data through to the pixels of a screenshot. AtlasStage writes two atlas
 * descriptions and the sheet they share, then points the file search at them. Sprite frames and
 * textures sit in shared caches, so tests that depend on a fresh load or on a count take care of
 * the cache contents themselves. Loading reads the size from a picture's header, and the pixels
 * are decoded when the picture is first drawn, which is why several tests take a screenshot before
 * they look at the decoded state.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Fixtures.h"
#include "engine/io/FileService.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/Driver.h"

using namespace engine;
using engine::testing::Driver;

namespace {

// The trimmed frame holds the same fact twice. Its 10 x 12 picture sits at (7, 4) from the top
// left of a 20 x 18 original, so its centre is at (12, 10) against (10, 9). With y pointing up
// that is the offset {2,-1}.
const char* kFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>ui/plain.png</key>
    <dict>
      <key>frame</key><string>{{0,0},{16,16}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{0,0},{16,16}}</string>
      <key>sourceSize</key><string>{16,16}</string>
    </dict>
    <key>ui/trimmed.png</key>
    <dict>
      <key>frame</key><string>{{16,0},{10,12}}</string>
      <key>offset</key><string>{2,-1}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{7,4},{10,12}}</string>
      <key>sourceSize</key><string>{20,18}</string>
    </dict>
    <key>ui/rotated.png</key>
    <dict>
      <key>frame</key><string>{{32,0},{20,10}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{20,10}</string>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
    <key>size</key><string>{64,32}</string>
  </dict>
</dict>
</plist>)";

// Format 3 carries the same facts under other keys, and adds aliases and a second texture name. No
// other.png is written by the stage, so loading succeeds only through realTextureFileName. The 12
// x 14 size is that of the upright picture; rotated, it takes up 14 x 12 in the sheet.
const char* kFormat3 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>guaiwu/1/daiji/1.png</key>
    <dict>
      <key>aliases</key><array><string>guaiwu/1/daiji/5.png</string></array>
      <key>spriteOffset</key><string>{-3,4}</string>
      <key>spriteSize</key><string>{12,14}</string>
      <key>spriteSourceSize</key><string>{30,40}</string>
      <key>textureRect</key><string>{{40,10},{12,14}}</string>
      <key>textureRotated</key><true/>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>3</integer>
    <key>realTextureFileName</key><string>sheet.png</string>
    <key>textureFileName</key><string>other.png</string>
  </dict>
</dict>
</plist>)";

// The directory is declared before the driver, so it exists first and is destroyed last. The
// destructor body runs before either member goes, which takes the search path away while the
// directory object is still alive.
struct AtlasStage {
    test_support::TempDir dir;
    Driver driver{{.render = true}};
    AtlasStage() {
        dir.write("data/tex1.plist", kFormat2);
        dir.write("data/monster.plist", kFormat3);
        // The rotated frame's picture has its top-left corner at the stored region's top-right:
        // a 4 x 4 red block there must show at the drawn sprite's top-left.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        // The rotated frame is 20 x 10 upright and so is stored 10 wide and 20 high at (32, 0).
        // Its columns run from 32 to 41, and the last four begin at 38.
        SDL_Rect mark{38, 0, 4, 4};
        SDL_FillRect(s, &mark, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        // The sheet lies beside the atlas files because their texture name is resolved against the
        // atlas's own directory.
        IMG_SavePNG(s, dir.file("data/sheet.png").c_str());
        SDL_FreeSurface(s);
        FileService::instance().setSearchPaths({dir.path()});
    }
    ~AtlasStage() { FileService::instance().setSearchPaths({}); }
};

}  // namespace

TEST(Atlas, FormatTwoFramesKeepRectOffsetRotationAndOriginalSize) {
    AtlasStage stage;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("data/tex1.plist"));
    EXPECT_EQ(cache->size(), 3u);

    SpriteFrame* trimmed = cache->getSpriteFrameByName("ui/trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getRect(), Rect(16, 0, 10, 12));
    EXPECT_EQ(trimmed->getOffset(), Vec2(2, -1));
    EXPECT_EQ(trimmed->getOriginalSize(), Size(20, 18));
    EXPECT_FALSE(trimmed->isRotated());
    EXPECT_TRUE(cache->getSpriteFrameByName("ui/rotated.png")->isRotated());
    EXPECT_EQ(cache->getSpriteFrameByName("ui/missing.png"), nullptr);

    // A trimmed sprite keeps its original size; the picture sits where the trim took it from.
    Sprite* sprite = Sprite::createWithSpriteFrameName("ui/trimmed.png");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 18));
    Vec2 corners[4], uvs[4];
    ASSERT_TRUE(sprite->quad(corners, uvs));
    // The corners have y pointing up. The left edge is 7 and the bottom edge is 18 - 4 - 12 = 2,
    // so the opposite corner is (17, 14).
    EXPECT_EQ(corners[0], Vec2(7, 2));
    EXPECT_EQ(corners[2], Vec2(17, 14));
    // Corner 0 is the bottom left. Rows of the sheet run downwards, so its v is the lower edge of
    // the region, 0 + 12 out of 32.
    EXPECT_EQ(uvs[0], Vec2(16.0f / 64, 12.0f / 32));
    sprite->setFlippedX(true);
    ASSERT_TRUE(sprite->quad(corners, uvs));
    // Mirrored in a width of 20, the right edge at 17 becomes the left edge at 3. The u value
    // changes over to the region's right side, 16 + 10 = 26, and the vertical values stay.
    EXPECT_EQ(corners[0], Vec2(3, 2));  // the trim offset mirrors too
    EXPECT_EQ(uvs[0], Vec2(26.0f / 64, 12.0f / 32));
}

TEST(Atlas, FormatThreeFramesWithAliasesAndTheRealTextureName) {
    AtlasStage stage;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("data/monster.plist"));
    SpriteFrame* frame = cache->getSpriteFrameByName("guaiwu/1/daiji/1.png");
    ASSERT_NE(frame, nullptr);
    // An alias leads to the same frame object, not to a copy.
    EXPECT_EQ(cache->getSpriteFrameByName("guaiwu/1/daiji/5.png"), frame);
    EXPECT_EQ(frame->getRect(), Rect(40, 10, 12, 14));
    EXPECT_EQ(frame->getOffset(), Vec2(-3, 4));
    EXPECT_EQ(frame->getOriginalSize(), Size(30, 40));
    EXPECT_TRUE(frame->isRotated());
    // The width of 64 is that of sheet.png, which confirms which of the two texture names was
    // used.
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 64);

    // Removing an atlas has to take its aliases along, or the second name would still find the
    // frame.
    cache->removeSpriteFramesFromFile("data/monster.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("guaiwu/1/daiji/1.png"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("guaiwu/1/daiji/5.png"), nullptr);
}

TEST(Atlas, ARotatedFrameIsDrawnUprightAndUnrotated) {
    AtlasStage stage;
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("data/tex1.plist"));
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::createWithSpriteFrameName("ui/rotated.png");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    // With the anchor at the corner, the sprite covers x from 100 to 120 and y from 1000 to 1010
    // in design units, which makes the pixel positions below easy to work out.
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(Vec2(100, 1000));
    scene->addChild(sprite);
    stage.driver.runScene(scene);
    ASSERT_TRUE(stage.driver.screenshot(stage.dir.file("shot.png")));
    SDL_Surface* loaded = IMG_Load(stage.dir.file("shot.png").c_str());
    ASSERT_NE(loaded, nullptr);
    // The loaded picture may have another pixel layout. The lookup below counts on four bytes per
    // pixel in the order red, green, blue, alpha.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    auto pixel = [&](int x, int y) {
        // Rows are stepped by the surface's pitch, since a row can be longer in memory than its
        // pixels.
        const auto* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // Design (100, 1000) with a height of 10: the picture's top row is pixel row 1334 - 1010.
    const std::array<int, 3> red{255, 0, 0}, blue{0, 0, 255}, black{0, 0, 0};
    // The red block covers columns 100 to 103 and rows 324 to 327. The other three corners must be
    // blue, which rules out a picture that is turned or mirrored.
    EXPECT_EQ(pixel(101, 325), red);   // top-left
    EXPECT_EQ(pixel(118, 325), blue);  // top-right
    EXPECT_EQ(pixel(101, 332), blue);  // bottom-left
    EXPECT_EQ(pixel(118, 332), blue);
    // These two points lie just outside a 20 x 10 picture but inside one drawn with its sides
    // swapped or too large, so they must show the background.
    EXPECT_EQ(pixel(121, 328), black);  // 20 wide, not 10
    EXPECT_EQ(pixel(110, 336), black);  // 10 high, not 20
    SDL_FreeSurface(shot);
}

TEST(Atlas, BadAtlasesAreReportedWithTheirNameAndLoadNothing) {
    AtlasStage stage;
    struct Case {
        const char* file;
        const char* text;
        const char* logged;
    };
    // Each case fails at a different point: the text is not XML, the format is unknown, the format
    // number is far too large for an integer, or the picture is absent. The huge number has to
    // appear in the message at its real magnitude, not as some wrapped value.
    const Case cases[] = {
        {"data/broken.plist", "<plist><dict><key>frames</key>", "data/broken.plist: not XML"},
        {"data/format9.plist",
         "<plist><dict><key>frames</key><dict/><key>metadata</key><dict><key>format</key><integer>9</integer>"
         "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>",
         "atlas format 9 is not supported"},
        {"data/formathuge.plist",
         "<plist><dict><key>frames</key><dict/><key>metadata</key><dict><key>format</key>"
         "<integer>55555555555555555555555555555555555555555555</integer>"
         "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>",
         "atlas format 5.55556e+43 is not supported"},
        {"data/nopicture.plist",
         "<plist><dict><key>frames</key><dict/><key>metadata</key><dict><key>format</key><integer>2</integer>"
         "<key>textureFileName</key><string>absent.png</string></dict></dict></plist>",
         "its texture data/absent.png cannot be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        stage.dir.write(c.file, c.text);
        EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(c.file));
        EXPECT_TRUE(stage.driver.logContains(c.logged)) << stage.driver.logLines().back();
    }
    // None of the failed loads may leave a frame behind in the cache.
    EXPECT_EQ(SpriteFrameCache::getInstance()->size(), 0u);

    // An unknown frame name still gives a sprite, with size zero and a log line, so callers do not
    // get a null pointer here.
    Sprite* missing = Sprite::createWithSpriteFrameName("ui/nowhere.png");
    EXPECT_EQ(missing->getContentSize(), Size::ZERO);
    EXPECT_TRUE(stage.driver.logContains("Sprite: missing frame ui/nowhere.png"));
}

TEST(TextureCacheTest, RemovingATextureLeavesSpritesThatUseItIntact) {
    AtlasStage stage;
    TextureCache* cache = TextureCache::getInstance();
    Sprite* background = Sprite::create("data/sheet.png");
    // The sprite is in no scene, so the test's own reference keeps it alive through the step
    // below.
    background->retain();
    Texture2D* texture = background->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache->getTextureForKey("data/sheet.png"), texture);
    // This drops the cache's entry alone. The sprite still refers to the texture, which therefore
    // has to stay usable with its size intact.
    cache->removeTextureForKey("data/sheet.png");
    stage.driver.step();
    EXPECT_EQ(cache->getTextureForKey("data/sheet.png"), nullptr);
    EXPECT_EQ(background->getTexture(), texture);
    EXPECT_EQ(texture->getPixelsWide(), 64);
    // Loading again makes a new texture.
    EXPECT_NE(cache->addImage("data/sheet.png"), nullptr);
    background->release();
}

TEST(TextureCacheTest, JpegBackgroundsLoadAndSixteenBitOnesDropAlpha) {
    AtlasStage stage;
    SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(photo, nullptr, SDL_MapRGB(photo->format, 10, 200, 30));
    ASSERT_EQ(IMG_SaveJPG(photo, stage.dir.file("data/ditu.jpg").c_str(), 90), 0);
    SDL_FreeSurface(photo);
    Sprite* background = Sprite::create("data/ditu.jpg");
    EXPECT_EQ(background->getContentSize(), Size(40, 30));

    // The default format is a static setting that takes effect when a texture is made. It is set
    // back right after the load so that later textures are not affected.
    Texture2D::setDefaultPixelFormat(Texture2D::PixelFormat::RGB565);
    Texture2D* opaque = TextureCache::getInstance()->addImage("data/sheet.png");
    Texture2D::setDefaultPixelFormat(Texture2D::PixelFormat::RGBA8888);
    ASSERT_NE(opaque, nullptr);
    // This format has no alpha channel: the 16 bits go to red, green and blue.
    EXPECT_EQ(opaque->getPixelFormat(), Texture2D::PixelFormat::RGB565);
    EXPECT_EQ(opaque->getPixelsHigh(), 32);
}

TEST(TextureCacheTest, PicturesAreDecodedWhenFirstDrawnNotWhenLoaded) {
    AtlasStage stage;
    // Both caches are emptied because a sheet left over from before could already be decoded, and
    // the check below would then fail.
    SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("data/tex1.plist"));
    Texture2D* sheet = TextureCache::getInstance()->getTextureForKey("data/sheet.png");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getContentSize(), Size(64, 32));  // from the header
    Scene* scene = Scene::create();
    scene->addChild(Sprite::createWithSpriteFrameName("ui/plain.png"));
    // Frames that are not drawn (as in headless and fixed-step runs) leave it encoded.
    Director::getInstance()->setDrawEveryFrame(false);
    stage.driver.runScene(scene);
    stage.driver.step(10);
    EXPECT_FALSE(sheet->isDecoded());
    // Taking a screenshot forces a drawn frame, and that is what triggers the decoding.
    ASSERT_TRUE(stage.driver.screenshot(stage.dir.file("shot.png")));
    EXPECT_TRUE(sheet->isDecoded());
}

TEST(TextureCacheTest, AJpegPictureIsSizedFromItsHeaderAndDecodedWhenFirstDrawn) {
    AtlasStage stage;
    SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, 48, 20, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(photo, nullptr);
    SDL_FillRect(photo, nullptr, SDL_MapRGB(photo->format, 200, 80, 40));
    ASSERT_EQ(IMG_SaveJPG(photo, stage.dir.file("data/photo.jpg").c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(photo);
    Sprite* sprite = Sprite::create("data/photo.jpg");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(48, 20));
    // The size is already known at this point although no pixel has been decoded, so it must come
    // from the JPEG header.
    EXPECT_FALSE(sprite->getTexture()->isDecoded());
    Scene* scene = Scene::create();
    scene->addChild(sprite);
    stage.driver.runScene(scene);
    ASSERT_TRUE(stage.driver.screenshot(stage.dir.file("shot.png")));
    EXPECT_TRUE(sprite->getTexture()->isDecoded());
}

TEST(TextureCacheTest, APictureDamagedAfterItsHeaderIsReportedOnceWhenDrawnAndDrawsNothing) {
    AtlasStage stage;
    std::string bytes;
    {
        std::ifstream in(stage.dir.file("data/sheet.png"), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The damage begins at byte 40, so this makes sure that a good part of the file lies behind
    // it.
    ASSERT_GT(bytes.size(), 60u);
    // A PNG starts with an 8-byte signature and a 25-byte header chunk. The first 33 bytes
    // therefore stay intact and the size can still be read, while the picture data after them is
    // ruined.
    for (size_t i = 40; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0x5A);
    stage.dir.write("data/broken.png", bytes);
    Sprite* sprite = Sprite::create("data/broken.png");
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    Scene* scene = Scene::create();
    scene->addChild(sprite);
    // The log is cleared after loading, so the count below covers what drawing reports.
    stage.driver.clearLog();
    stage.driver.runScene(scene);
    ASSERT_TRUE(stage.driver.screenshot(stage.dir.file("shot1.png")));
    // The second screenshot draws the broken picture again. A single report in the log means the
    // failure is remembered and not repeated for each frame.
    ASSERT_TRUE(stage.driver.screenshot(stage.dir.file("shot2.png")));
    size_t reports = 0;
    for (const std::string& line : stage.driver.logLines()) {
        if (line.find("data/broken.png is not a readable picture") != std::string::npos) ++reports;
    }
    EXPECT_EQ(reports, 1u);
    EXPECT_FALSE(sprite->getTexture()->isDecoded());
}

TEST(TextureCacheTest, OnePathSpelledTwoWaysIsOneTexture) {
    AtlasStage stage;
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* plain = cache->addImage("data/sheet.png");
    ASSERT_NE(plain, nullptr);
    // The three spellings must all give the same pointer, otherwise one picture would be held in
    // memory several times.
    EXPECT_EQ(cache->addImage("./data/sheet.png"), plain);
    EXPECT_EQ(cache->addImage("data/./sheet.png"), plain);
    EXPECT_EQ(cache->addImage("data//sheet.png"), plain);
    // Names the system would cut at the NUL byte are no spelling of the file: nothing is loaded.
    const size_t textures = cache->size();
    for (int n = 0; n < 3; ++n) {
        // The path is 14 characters and the NUL makes 15; the digit makes each name different. If
        // such names were accepted, each could add a texture of its own, which the size check
        // after the loop would show.
        EXPECT_EQ(cache->addImage(std::string("data/sheet.png\0", 15) + std::to_string(n)), nullptr);
    }
    EXPECT_EQ(cache->size(), textures);
    cache->removeTextureForKey("data/sheet.png");
}
