// A nine-slice frame is kept as one picture between frames: what reaches the screen must be what
// drawing its pieces gives, on the first frame, on the frames that reuse the picture, and after
// its size, place, colour or turn change.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "SceneFixture.h"
#include "Screenshot.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/NineSliceSprite.h"

using namespace engine;

namespace {

// 3 x 3 texels: red corners, green edges, a half-transparent blue centre.
Texture2D* frameTexture() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Off the middle column and the middle row at once is a corner: (0, 2) is one, (1, 0)
            // is an edge, and (1, 1) is the centre.
            const bool corner = (x != 1) && (y != 1);
            const bool centre = x == 1 && y == 1;
            const Uint32 texel = centre   ? SDL_MapRGBA(surface->format, 0, 0, 255, 128)
                                 : corner ? SDL_MapRGBA(surface->format, 255, 0, 0, 255)
                                          : SDL_MapRGBA(surface->format, 0, 255, 0, 255);
            // The pitch is in bytes and may include padding, so it is divided by the 4 bytes of a
            // texel to step rows in Uint32 units.
            static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] = texel;
        }
    }
    return Texture2D::createWithSurface(surface, "nine-slice-test", Texture2D::PixelFormat::RGBA8888);
}

::testing::AssertionResult near(const Color3B& seen, const Color3B& expected) {
    // Each channel may be off by 2, which leaves room for rounding when colours are blended or
    // tinted. The subtraction is done in int, so a darker pixel does not wrap around.
    if (std::abs(seen.r - expected.r) <= 2 && std::abs(seen.g - expected.g) <= 2 &&
        std::abs(seen.b - expected.b) <= 2) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "seen (" << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b)
                                         << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
                                         << int(expected.b) << ")";
}

class NineSliceDrawingTest : public engine_ui_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // One renderer serves the whole test and is passed to each Screenshot. A Screenshot with
        // its own renderer would start anew each time, and the reuse of a kept picture would not
        // be tested.
        renderer_.initOffscreen(750, 1334);
        // Added first, so it lies behind the frame. Its white shows through the half-transparent
        // centre and marks the pixels where nothing else was drawn.
        scene_->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 750, 1334));
        // One texel on each side is kept as border, which leaves the single middle texel of the 3
        // x 3 picture to stretch.
        frame_ = NineSliceSprite::create(PictureSource{}, CapInsets{1, 1, 1, 1});
        frame_->setSpriteFrame(SpriteFrame::create(frameTexture()));
        // With this anchor the position is the lower left corner, which is what expectFrame takes
        // as the origin, and rotation turns around that same point.
        frame_->setAnchorPoint(Vec2(0, 0));
        frame_->setContentSize(Size(30, 20));
        frame_->setPosition(Vec2(100, 200));
        scene_->addChild(frame_);
    }

    // The corner, edge and centre pixels of the frame placed at `origin` with size `size`.
    void expectFrame(const char* what, Vec2 origin, Size size, Color3B corner, Color3B edge, Color3B centre) {
        SCOPED_TRACE(what);
        engine_ui_test::Screenshot shot(renderer_);
        ASSERT_TRUE(shot.ok());
        // Last pixel inside, not the edge itself: at x 100 with width 30 it is 129, and the check
        // at right + 1 looks at 130. Corners are one pixel in size here, so being off by one would
        // read an edge colour.
        const float right = origin.x + size.width - 1;
        const float top = origin.y + size.height - 1;
        const float midX = origin.x + size.width / 2;
        const float midY = origin.y + size.height / 2;
        EXPECT_TRUE(near(shot.at(origin.x, origin.y), corner));
        EXPECT_TRUE(near(shot.at(right, top), corner));
        EXPECT_TRUE(near(shot.at(midX, origin.y), edge));
        EXPECT_TRUE(near(shot.at(right, midY), edge));
        EXPECT_TRUE(near(shot.at(midX, midY), centre));
        EXPECT_TRUE(near(shot.at(right + 1, midY), Color3B(255, 255, 255))) << "nothing drawn beyond the frame";
    }

    Renderer renderer_;
    NineSliceSprite* frame_ = nullptr;
};

TEST_F(NineSliceDrawingTest, TheKeptPictureShowsWhatThePiecesDrawAndFollowsEveryChange) {
    // An alpha of 128 over white lets 255 - 128 = 127 of the red and green through, while blue
    // stays full.
    const Color3B red(255, 0, 0), green(0, 255, 0), blueOnWhite(127, 127, 255);
    expectFrame("first frame: painted", Vec2(100, 200), Size(30, 20), red, green, blueOnWhite);
    expectFrame("second frame: reused", Vec2(100, 200), Size(30, 20), red, green, blueOnWhite);

    // An odd width puts the middle at 120.5, which the Screenshot cuts to pixel 120.
    frame_->setContentSize(Size(41, 25));
    expectFrame("grown", Vec2(100, 200), Size(41, 25), red, green, blueOnWhite);

    frame_->setPosition(Vec2(307, 611));
    expectFrame("moved", Vec2(307, 611), Size(41, 25), red, green, blueOnWhite);

    frame_->setColor(Color3B(255, 128, 0));
    // The tint multiplies each channel: green 255 becomes 128, red is unchanged, and blue times 0
    // turns the centre black, which at half alpha over white gives 127 grey.
    expectFrame("tinted", Vec2(307, 611), Size(41, 25), red, Color3B(0, 128, 0), Color3B(127, 127, 127));

    frame_->setColor(Color3B(255, 255, 255));
    frame_->setOpacity(0);
    {
        engine_ui_test::Screenshot shot(renderer_);
        // A point near the centre of the 41 x 25 frame at (307, 611), where the blue would
        // otherwise show.
        EXPECT_TRUE(near(shot.at(327, 623), Color3B(255, 255, 255))) << "hidden";
    }
    frame_->setOpacity(255);
    frame_->setRotation(180);  // turned: drawn piece by piece, around its origin
    // Turned by 180 degrees about (307, 611), the frame lies to the left of and below that point,
    // from (266, 586). Its colours are symmetric, so the same ones are expected.
    expectFrame("turned half way", Vec2(307 - 41, 611 - 25), Size(41, 25), red, green, blueOnWhite);
}

}  // namespace
