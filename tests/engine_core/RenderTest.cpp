/*
 * Checks the picture that reaches the screen, and the shapes of progress displays before they are
 * drawn. The pixel tests build a scene from plain coloured layers, take a screenshot and compare
 * single points with exact colours. The points keep a few units away from edges, so rounding there
 * does not matter. One test runs the same scene with and without rendering to show that timers and
 * frame counts do not depend on it. The progress test needs no picture: it compares polygon
 * corners in coordinates from 0 to 1.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <array>

#include "Fixtures.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Driver.h"

using namespace engine;
using engine::testing::Driver;

namespace {

using Rgb = std::array<int, 3>;

// The pixels of a screenshot.
class Shot {
public:
    explicit Shot(const std::string& png) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        // A failed load leaves the surface null, and ok() tells so; the other methods need a
        // surface.
        surface_ = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
    }
    ~Shot() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    // Returns the colour as ints without alpha, so it can be compared directly with the constants
    // below.
    Rgb at(int x, int y) const {
        const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* surface_;
};

const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

}  // namespace

TEST(Rendering, TheNoBorderMappingScalesDesignUnitsToAnyFrame) {
    // The design is 750 x 1334 and the larger of the two ratios is the scale. For 600 x 800 that
    // is 0.8 by width, so only 1000 design units of height fit and 167 are cut at the top and at
    // the bottom.
    test_support::TempDir dir;
    // Half the design size, and a wider frame that crops top and bottom.
    for (auto [w, h] : {std::pair{375, 667}, std::pair{600, 800}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Driver driver({.frameWidth = w, .frameHeight = h, .render = true});
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
        LayerColor* corner = LayerColor::create(Color4B(255, 0, 0, 255), 375, 667);  // the design's bottom-left quarter
        scene->addChild(corner);
        driver.runScene(scene);
        ASSERT_TRUE(driver.screenshot(dir.file("map.png")));
        Shot shot(dir.file("map.png"));
        ASSERT_TRUE(shot.ok());
        EXPECT_EQ(shot.width(), w);
        const Director* d = Director::getInstance();
        // Sample points go through the director's own mapping, so the test fails if that mapping
        // and the drawing disagree.
        auto pixelOf = [&](float x, float y) {
            const Vec2 p = d->convertDesignToFrame(Vec2(x, y));
            return shot.at(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        EXPECT_EQ(pixelOf(10, 660), kRed);
        // Design y 10 is cropped in the wider frame, so the point is taken relative to the lowest
        // visible row.
        EXPECT_EQ(pixelOf(370, 10 + d->getVisibleOrigin().y), kRed);
        EXPECT_EQ(pixelOf(380, 660), kBlue);
        EXPECT_EQ(pixelOf(10, 672), kBlue);
    }
}

TEST(Rendering, AnInvertedClipShowsItsContentOutsideTheStencilOnly) {
    test_support::TempDir dir;
    Driver driver({.render = true});
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    DrawNode* hole = DrawNode::create();
    hole->drawSolidCircle(Vec2(375, 667), 100, 100, Color4B::WHITE);
    // The circle serves only as the stencil and is not added to the scene. Its own white is not
    // drawn, or the centre would not be blue.
    ClippingNode* guide = ClippingNode::create(hole);
    guide->setInverted(true);
    guide->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
    scene->addChild(guide);
    driver.runScene(scene);
    ASSERT_TRUE(driver.screenshot(dir.file("clip.png")));
    Shot shot(dir.file("clip.png"));
    EXPECT_EQ(shot.at(375, 667), kBlue);  // inside the hole: what lies below
    // 95 and 110 lie on either side of the radius of 100, with a margin because the circle is made
    // of straight segments.
    EXPECT_EQ(shot.at(375 + 95, 667), kBlue);
    EXPECT_EQ(shot.at(375 + 110, 667), kWhite);  // outside: the mask
    EXPECT_EQ(shot.at(10, 10), kWhite);

    // No frame is stepped in between: the next screenshot draws the scene again with the new
    // setting.
    guide->setInverted(false);
    ASSERT_TRUE(driver.screenshot(dir.file("clip2.png")));
    Shot normal(dir.file("clip2.png"));
    EXPECT_EQ(normal.at(375, 667), kWhite);
    EXPECT_EQ(normal.at(10, 10), kBlue);
}

TEST(Rendering, DrawingNeverChangesGameState) {
    test_support::TempDir dir;
    // Each call has its own driver and scene, so the two runs start from the same state and differ
    // only in the render flag.
    auto run = [&](bool render) {
        Driver driver({.render = render});
        Scene* scene = Scene::create();
        Sprite* s = Sprite::create();
        s->setContentSize(Size(10, 10));
        scene->addChild(s);
        driver.runScene(scene);
        int ticks = 0;
        scene->schedule([&](float) { ++ticks; }, "t", 0.05f);
        driver.advance(1);
        // The frame count is compared along with the ticks, so a run that gained or lost frames
        // would show even if the timer fired equally often.
        return std::pair{ticks, driver.framesRun()};
    };
    EXPECT_EQ(run(true), run(false));
}

TEST(ProgressShape, RadialSweepsClockwiseFromTwelveAndBarsGrowFromTheMidpoint) {
    Driver driver;
    ProgressTimer* timer = ProgressTimer::create(Sprite::create());
    struct Case {
        const char* what;
        ProgressTimer::Type type;
        bool reverse;
        float percentage;
        std::vector<Vec2> polygon;
    };
    // Radial shapes start at the centre and the top middle, then take in each corner passed. 25
    // percent is 90 degrees: past (1, 1) to (1, 0.5). 12.5 percent ends exactly on the corner,
    // which must appear once only. A full circle is the plain square without the centre. The bar
    // case uses the default midpoint and change rate: 50 percent covers 0.25 to 0.75 on both axes.
    const Case cases[] = {
        {"empty", ProgressTimer::Type::Radial, false, 0, {}},
        {"a quarter clockwise", ProgressTimer::Type::Radial, false, 25, {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}}},
        {"a quarter reversed", ProgressTimer::Type::Radial, true, 25, {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0.5f}}},
        {"an eighth", ProgressTimer::Type::Radial, false, 12.5f, {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}}},
        {"three quarters",
         ProgressTimer::Type::Radial,
         false,
         75,
         {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 0.5f}}},
        {"full", ProgressTimer::Type::Radial, false, 100, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"clamped above 100", ProgressTimer::Type::Radial, true, 150, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"bar from the midpoint",
         ProgressTimer::Type::Bar,
         false,
         50,
         {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        timer->setType(c.type);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percentage);
        const auto polygon = timer->shownPolygon();
        // The sizes must agree before the loop, which indexes both lists.
        ASSERT_EQ(polygon.size(), c.polygon.size());
        for (size_t i = 0; i < polygon.size(); ++i) {
            EXPECT_TRUE(polygon[i].equals(c.polygon[i], 1e-4f)) << i << ": " << polygon[i].x << "," << polygon[i].y;
        }
    }
    // Comes after the table, because the timer is shared and the bar case there relies on the
    // default midpoint.
    timer->setType(ProgressTimer::Type::Bar);
    timer->setMidpoint(Vec2(0, 0.5f));
    // A change rate of 0 in y keeps the full height at any percentage. With the midpoint at the
    // left edge, 30 percent runs from x 0 to 0.3, and corners 0 and 2 are opposite ends of that
    // bar.
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setPercentage(30);
    const auto bar = timer->shownPolygon();
    EXPECT_TRUE(bar[0].equals(Vec2(0, 0)));
    EXPECT_TRUE(bar[2].equals(Vec2(0.3f, 1)));
}
