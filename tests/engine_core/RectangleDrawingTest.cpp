// Quads that stay axis-aligned are drawn as rectangle copies and fills: which quads qualify,
// which pixels they cover, and that the pictures come out texel for texel.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "Fixtures.h"
#include "engine/render/AxisAlignedQuad.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Driver.h"

using namespace engine;
using engine::testing::Driver;

namespace {

using Quad = std::array<Vec2, 4>;

// Corners in order around a pixel-space rectangle, starting at (x0, y0).
Quad box(float x0, float y0, float x1, float y1) {
    // The ends need not be sorted: x0 greater than x1 gives a quad running right to left, which
    // the mirrored cases use, and swapped v values mirror in y.
    return {Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y1)};
}

TEST(AxisAlignedQuad, RecognisesCopiesAndCoversThePixelsTheTriangleRasteriserWould) {
    const Quad upright = box(0, 0, 1, 1);  // v grows downwards with the pixels
    struct Case {
        const char* what;
        Quad corners;
        Quad uvs;
        std::optional<RectCopy> expected;
    };
    // The texture is 10 x 20 texels. In the first case, x 10.7 to 20.2 floors to 10 and 20, a
    // width of 10, and y 30.2 to 50.9 floors to 30 and 50. In the second, u 0.2 to 0.7 is texels 2
    // to 7 and v 0.5 to 0.7 is texels 10 to 14. In the residue case a plain floor would start at
    // pixel 9, so values this close to a whole number must snap to it. A u of 0.05 is half a texel
    // and rules out a copy.
    const Case cases[] = {
        {"fractional place: pixels [floor(min), floor(max))", box(10.7f, 30.2f, 20.2f, 50.9f), upright,
         RectCopy{{0, 0, 10, 20}, {10, 30, 10, 20}, false, false}},
        {"a sub-rectangle of the texture", box(0, 0, 5, 4), box(0.2f, 0.5f, 0.7f, 0.7f),
         RectCopy{{2, 10, 5, 4}, {0, 0, 5, 4}, false, false}},
        {"mirrored in x", box(20, 0, 10, 20), upright, RectCopy{{0, 0, 10, 20}, {10, 0, 10, 20}, true, false}},
        {"mirrored in y", box(0, 0, 10, 20), box(0, 1, 1, 0), RectCopy{{0, 0, 10, 20}, {0, 0, 10, 20}, false, true}},
        {"a float residue below a whole pixel", box(9.9999995f, 0, 20.0000005f, 20), upright,
         RectCopy{{0, 0, 10, 20}, {10, 0, 10, 20}, false, false}},
        {"first edge vertical",
         {Vec2(0, 20), Vec2(0, 0), Vec2(10, 0), Vec2(10, 20)},
         {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)},
         RectCopy{{0, 0, 10, 20}, {0, 0, 10, 20}, false, false}},
        {"too thin to cover a pixel centre column", box(12, 0, 12.9f, 20), upright,
         RectCopy{{0, 0, 10, 20}, {12, 0, 0, 20}, false, false}},
        {"texels turned a quarter", box(0, 0, 20, 10), {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}, std::nullopt},
        {"turned 30 degrees",
         {Vec2(0, 0), Vec2(8.66f, 5), Vec2(3.66f, 13.66f), Vec2(-5, 8.66f)},
         upright,
         std::nullopt},
        {"half texels", box(0, 0, 10, 20), box(0.05f, 0, 1, 1), std::nullopt},
        {"beyond the texture", box(0, 0, 20, 20), box(0, 0, 2, 1), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto copy = axisAlignedCopy(c.corners.data(), c.uvs.data(), 10, 20);
        // Presence is compared first, because the fields below are read from both sides. A quad
        // too thin to show is still a copy, with zero width, and not a refusal.
        ASSERT_EQ(copy.has_value(), c.expected.has_value());
        if (!copy) continue;
        const auto same = [](const PixelBox& a, const PixelBox& b) {
            return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
        };
        EXPECT_TRUE(same(copy->source, c.expected->source))
            << copy->source.x << "," << copy->source.y << " " << copy->source.w << "x" << copy->source.h;
        EXPECT_TRUE(same(copy->target, c.expected->target))
            << copy->target.x << "," << copy->target.y << " " << copy->target.w << "x" << copy->target.h;
        EXPECT_EQ(copy->flipX, c.expected->flipX);
        EXPECT_EQ(copy->flipY, c.expected->flipY);
    }

    // Solid quads only need straight edges: a quarter turn's residues still make a box.
    const Quad turned = {Vec2(10, 5.0000001f), Vec2(10.0000002f, 15), Vec2(30, 15), Vec2(30, 5)};
    // No texture coordinates are passed, since a plain fill has no texels to keep in line. The box
    // runs from x 10 to 30 and y 5 to 15, with the first edge vertical.
    const auto fill = axisAlignedPixelBox(turned.data());
    ASSERT_TRUE(fill.has_value());
    EXPECT_EQ(fill->x, 10);
    EXPECT_EQ(fill->w, 20);
    EXPECT_EQ(fill->h, 10);
    // The far side is shifted by 2, so the edges between the two sides slant and no pixel box can
    // stand for the shape.
    const Quad skewed = {Vec2(0, 0), Vec2(10, 0), Vec2(12, 10), Vec2(2, 10)};
    EXPECT_FALSE(axisAlignedPixelBox(skewed.data()).has_value());
}

// The pixels of what the driver's renderer has drawn, as RGBA bytes.
class Frame {
public:
    // Leaves the surface null if the screenshot or the load fails, so callers must check ok()
    // before asking for sizes or pixels.
    Frame(Driver& driver, const test_support::TempDir& dir) {
        const std::string png = dir.file("frame.png");
        if (!driver.screenshot(png)) return;
        SDL_Surface* loaded = IMG_Load(png.c_str());
        if (loaded == nullptr) return;
        // Converted so that the bytes are R, G, B, A in memory, whatever format the PNG loader
        // chose.
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Frame() {
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // Pixel (x, y), y down.
    const uint8_t* at(int x, int y) const {
        // The pitch is the row length in bytes and may exceed width * 4. Coordinates are not
        // checked against the frame.
        return static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// An opaque picture whose every pixel differs from its neighbours.
SDL_Surface* patternSurface(int w, int h) {
    // The caller owns the result and must free it or hand it on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            // The casts keep the low byte, so red wraps from 255 to 0 and still differs between
            // neighbours. The pattern repeats after 256 pixels, but a shift by one pixel or a
            // missing mirror shows up.
            row[x * 4 + 0] = static_cast<uint8_t>(x);
            row[x * 4 + 1] = static_cast<uint8_t>(y);
            row[x * 4 + 2] = static_cast<uint8_t>(x * 7 + y * 3);
            row[x * 4 + 3] = 255;
        }
    }
    return s;
}

TEST(RectangleDrawing, AnUnturnedPictureLargerThanTheScreenShowsEveryTexelInPlace) {
    test_support::TempDir dir;
    constexpr int kW = 900, kH = 1500;  // overhangs the 750 x 1334 frame on every side
    SDL_Surface* source = patternSurface(kW, kH);
    struct Case {
        const char* what;
        bool flipX;
        bool flipY;
    };
    // Each case gets its own driver and scene, so nothing drawn for one can show in the next.
    for (const Case& c : {Case{"upright", false, false}, Case{"mirrored in x", true, false},
                          Case{"mirrored in y", false, true}, Case{"mirrored both ways", true, true}}) {
        SCOPED_TRACE(c.what);
        Driver driver({.render = true});
        Scene* scene = Scene::create();
        // The texture gets a duplicate, because the source is still needed for the comparison and
        // for the remaining cases.
        Sprite* picture = Sprite::createWithTexture(
            Texture2D::createWithSurface(SDL_DuplicateSurface(source), "pattern", Texture2D::PixelFormat::RGBA8888));
        picture->setPosition(Vec2(375, 667));
        picture->setFlippedX(c.flipX);
        picture->setFlippedY(c.flipY);
        scene->addChild(picture);
        driver.runScene(scene);
        Frame frame(driver, dir);
        ASSERT_TRUE(frame.ok());
        // The picture is centred, so half the excess is cut on each side: (900 - 750) / 2 = 75
        // columns and (1500 - 1334) / 2 = 83 rows.
        const int left = (kW - frame.width()) / 2;
        const int top = (kH - frame.height()) / 2;
        // Mismatches are counted and checked once, as a failure per pixel could mean a million
        // messages.
        int wrong = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                // Mirroring counts from the far edge: frame column 0 shows texel 75 upright and
                // 899 - 75 = 824 when flipped.
                const int sx = c.flipX ? kW - 1 - (left + x) : left + x;
                const int sy = c.flipY ? kH - 1 - (top + y) : top + y;
                const uint8_t* want = static_cast<const uint8_t*>(source->pixels) + sy * source->pitch + sx * 4;
                const uint8_t* got = frame.at(x, y);
                // The match is exact, without tolerance: any filtering or offset by part of a
                // pixel would change the values.
                if (got[0] != want[0] || got[1] != want[1] || got[2] != want[2]) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    SDL_FreeSurface(source);
}

TEST(RectangleDrawing, TintAndOpacityBlendOverWhatLiesBelow) {
    test_support::TempDir dir;
    SDL_Surface* solid = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(solid, nullptr, SDL_MapRGBA(solid->format, 200, 100, 50, 255));
    struct Case {
        const char* what;
        Color3B tint;
        uint8_t opacity;
        std::array<int, 3> expected;  // over blue (0, 0, 255)
    };
    // Tint multiplies each channel: 200 * 128 / 255 gives 100. Opacity then mixes with the blue
    // below: at 128 the sprite's blue adds 50 * 128 / 255 = 25 and the layer 255 * 127 / 255 =
    // 127, together 152. With the tint that removes blue, only the layer's 127 remains.
    const Case cases[] = {
        {"as it is", Color3B::WHITE, 255, {200, 100, 50}},
        {"tinted", Color3B(128, 255, 0), 255, {100, 100, 0}},
        {"half transparent", Color3B::WHITE, 128, {100, 50, 152}},
        {"tinted and half transparent", Color3B(128, 255, 0), 128, {50, 50, 127}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Driver driver({.render = true});
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
        Sprite* sprite = Sprite::createWithTexture(
            Texture2D::createWithSurface(SDL_DuplicateSurface(solid), "solid", Texture2D::PixelFormat::RGBA8888));
        sprite->setPosition(Vec2(100, 100));
        sprite->setColor(c.tint);
        sprite->setOpacity(c.opacity);
        scene->addChild(sprite);
        driver.runScene(scene);
        Frame frame(driver, dir);
        ASSERT_TRUE(frame.ok());
        // Scene y counts up and frame y counts down, hence 1334 - 100. The 40 x 40 sprite is
        // centred there, so the sample is well away from its edges.
        const uint8_t* p = frame.at(100, 1334 - 100);
        // Two steps of tolerance absorb the rounding in the multiplications.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[k], c.expected[k], 2) << "channel " << k;
    }
    SDL_FreeSurface(solid);
}

// Rectangles set the texture's modulation and blending; triangles drawn after them (a turned
// sprite, a polygon) must not inherit it.
TEST(RectangleDrawing, TrianglesAfterRectanglesDrawWithTheirOwnColourAndBlending) {
    test_support::TempDir dir;
    Driver driver({.render = true});
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));  // opaque fill: drawn without blending
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    // Both sprites share this one texture on purpose: colour set on it for the first could carry
    // over to the second. The white surface is handed to the texture and not freed here.
    Texture2D* texture = Texture2D::createWithSurface(white, "white", Texture2D::PixelFormat::RGBA8888);
    Sprite* tinted = Sprite::createWithTexture(texture);
    tinted->setPosition(Vec2(100, 100));
    tinted->setColor(Color3B(255, 0, 0));
    // The red tint and low opacity are the state that must not leak. This sprite is unturned, so
    // it is drawn as a rectangle copy.
    tinted->setOpacity(100);
    scene->addChild(tinted);
    Sprite* turned = Sprite::createWithTexture(texture);
    turned->setPosition(Vec2(300, 100));
    // At 45 degrees the quad is no longer axis-aligned and has to go through the triangle path.
    turned->setRotation(45);
    scene->addChild(turned);
    DrawNode* veil = DrawNode::create();
    // An untextured triangle whose half opacity shows only if blending is on, even though the
    // opaque layer was filled without it.
    veil->drawPolygon({Vec2(500, 50), Vec2(600, 80), Vec2(560, 150)}, Color4B(255, 255, 255, 128));
    scene->addChild(veil);
    driver.runScene(scene);
    Frame frame(driver, dir);
    ASSERT_TRUE(frame.ok());
    // Turning leaves the centre in place, and it must be pure white. An inherited red tint would
    // pull green and blue down.
    const uint8_t* turnedCentre = frame.at(300, 1334 - 100);
    EXPECT_EQ(turnedCentre[0], 255);
    EXPECT_EQ(turnedCentre[1], 255);
    EXPECT_EQ(turnedCentre[2], 255);
    // The point lies near the middle of the triangle. Red rises from 0 to 128 while blue stays at
    // 255; without blending red would be 255.
    const uint8_t* veiled = frame.at(555, 1334 - 95);  // half white over blue
    EXPECT_NEAR(veiled[0], 128, 2);
    EXPECT_NEAR(veiled[2], 255, 2);
}

}  // namespace
