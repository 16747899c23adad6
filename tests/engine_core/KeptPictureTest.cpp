// A node that keeps the picture of its lower part must show, in every frame, exactly the pixels
// that drawing the part directly shows: after changes inside the part, over it, and below it,
// clipped or not, with turned and half-transparent pictures and with masks.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <functional>
#include <string>

#include "Fixtures.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Driver.h"
#include "engine/ui/ScrollLayer.h"

using namespace engine;
using engine::testing::Driver;

namespace {

// A picture whose colour and alpha change across it, so that blending shows in every pixel.
Texture2D* gradient(int w, int h, uint8_t alpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Rows are stepped by pitch, which may be larger than w * 4.
            uint8_t* px = p + y * s->pitch + x * 4;
            px[0] = static_cast<uint8_t>(x * 255 / w);
            px[1] = static_cast<uint8_t>(y * 255 / h);
            px[2] = static_cast<uint8_t>((x + y) % 256);
            // 255 asks for an opaque picture. Other values grow with x + y and wrap: with 90,
            // pixel (10, 5) gets 105, and a pixel with x + y = 166 gets 0.
            px[3] = static_cast<uint8_t>(alpha == 255 ? 255 : (alpha + x + y) % 256);
        }
    }
    return Texture2D::createWithSurface(s, "gradient");
}

// "" when the two screenshots hold the same pixels, else where they first differ.
std::string difference(const std::string& a, const std::string& b) {
    SDL_Surface* first = IMG_Load(a.c_str());
    SDL_Surface* second = IMG_Load(b.c_str());
    std::string found;
    // The null checks come first because the rest reads both surfaces. Equal pitch and format let
    // the loop below compare raw bytes at the same offsets.
    if (!first || !second || first->w != second->w || first->h != second->h || first->pitch != second->pitch ||
        first->format->format != second->format->format) {
        found = "the screenshots cannot be compared";
    } else {
        const int bytes = first->format->BytesPerPixel;
        // A non-empty result ends the outer loop and break the inner one, so the pixel reported is
        // the first in reading order.
        for (int y = 0; y < first->h && found.empty(); ++y) {
            const auto* r1 = static_cast<const uint8_t*>(first->pixels) + y * first->pitch;
            const auto* r2 = static_cast<const uint8_t*>(second->pixels) + y * second->pitch;
            for (int x = 0; x < first->w; ++x) {
                // There is no tolerance: a channel that is off by one counts as a difference.
                if (std::memcmp(r1 + x * bytes, r2 + x * bytes, bytes) != 0) {
                    found = "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
                    break;
                }
            }
        }
    }
    if (first) SDL_FreeSurface(first);
    if (second) SDL_FreeSurface(second);
    return found;
}

}  // namespace

TEST(KeptPicture, ShowsExactlyWhatDrawingThePartDirectlyShows) {
    // Children with a z-order under 5 form the kept part: ground at -1, house at 0, vane at 1, the
    // masked window at 2 and the picture that joins later at 3. bird sits at 5 and is drawn over
    // the part.
    constexpr int kKeptBelow = 5;
    struct Layout {
        const char* what;
        bool colourBehind;  // something is drawn before the node
        bool clipped;       // the node sits in a clipping scroll view
        bool masked;        // the kept part holds a stencil mask
    };
    const Layout layouts[] = {
        {"first on a cleared frame", false, false, false},
        {"over a colour, clipped", true, true, false},
        {"with a mask in the part", true, false, true},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        // Directory, driver and scene are made anew for each layout, so changes made under one do
        // not carry over to the next.
        test_support::TempDir dir;
        // Half the design size: design units fall between pixels.
        Driver driver({.frameWidth = 375, .frameHeight = 667, .render = true});
        Scene* scene = Scene::create();
        LayerColor* behind = LayerColor::create(Color4B(40, 60, 80, 255));
        // Hidden in two of the three layouts, so recolouring it in a later step can only show in
        // the one that is clipped.
        behind->setVisible(layout.colourBehind);
        scene->addChild(behind, -1);
        Node* parent = scene;
        if (layout.clipped) {
            ScrollLayer* view = ScrollLayer::create(Size(600, 1000));
            // At half scale 50.5 units are 25.25 pixels, so the edge of the view falls between
            // pixels too.
            view->setPosition(Vec2(50.5f, 100));
            scene->addChild(view);
            // The part is built the same way in each layout; hanging it in the view's container is
            // all that makes it clipped.
            parent = view->getContainer();
        }
        Node* city = Node::create();
        parent->addChild(city);
        city->keepPictureBelow(kKeptBelow);
        Sprite* ground = Sprite::createWithTexture(gradient(700, 1200, 255));
        ground->setPosition(Vec2(375, 667));
        city->addChild(ground, -1);
        Sprite* house = Sprite::createWithTexture(gradient(120, 90, 90));
        // These are 100.125 and 200.375 pixels at half scale, so a kept picture that is placed
        // slightly off would blend differently.
        house->setPosition(Vec2(200.25f, 400.75f));
        city->addChild(house, 0);
        Sprite* vane = Sprite::createWithTexture(gradient(80, 60, 40));
        vane->setRotation(30);
        // Comes on top of the alpha that already varies within the picture.
        vane->setOpacity(180);
        vane->setPosition(Vec2(420, 700));
        city->addChild(vane, 1);
        if (layout.masked) {
            DrawNode* hole = DrawNode::create();
            hole->drawSolidCircle(Vec2(300, 900), 80, 40, Color4B::WHITE);
            // The circle is handed over as the mask and is not itself a child of city.
            ClippingNode* window = ClippingNode::create(hole);
            window->addChild(Sprite::createWithTexture(gradient(300, 300, 120)));
            window->getChildren()[0]->setPosition(Vec2(300, 900));
            city->addChild(window, 2);
        }
        Sprite* bird = Sprite::createWithTexture(gradient(60, 40, 70));
        bird->setPosition(Vec2(500, 1100));
        city->addChild(bird, kKeptBelow);
        driver.runScene(scene);

        // The changes add up: each step starts from what the steps before it left behind.
        const struct {
            const char* what;
            std::function<void()> change;
        } steps[] = {
            {"nothing changes", [] {}},
            {"a picture in the part moves by a fraction of a pixel", [&] { house->setPositionX(200.6f); }},
            {"a picture in the part turns", [&] { vane->setRotation(47); }},
            {"a picture in the part fades", [&] { house->setOpacity(120); }},
            {"a picture over the part moves", [&] { bird->setPosition(Vec2(260, 420)); }},
            {"a picture joins the part", [&] { city->addChild(Sprite::createWithTexture(gradient(50, 50, 200)), 3); }},
            {"what lies below the part changes", [&] { behind->setColor(Color3B(90, 20, 10)); }},
            {"the part moves by whole pixels", [&] { city->setPosition(Vec2(-12, 7)); }},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            // Never compared. It draws a frame with keeping on, so that the change meets a node
            // that has already been drawn that way. The file names are reused in each step, so a
            // failed screenshot must stop the test, or pictures of an earlier step could be
            // compared.
            ASSERT_TRUE(driver.screenshot(dir.file("before.png")));
            step.change();
            // The first frame after the change, in which an outdated kept picture would show.
            ASSERT_TRUE(driver.screenshot(dir.file("kept.png")));
            // Nothing changes between the two kept screenshots, so this one tests a picture that
            // is used again.
            ASSERT_TRUE(driver.screenshot(dir.file("kept-again.png")));
            // The same scene drawn without keeping is the reference for both.
            city->stopKeepingPicture();
            ASSERT_TRUE(driver.screenshot(dir.file("direct.png")));
            // Turned on again before the next step, whose first screenshot needs it.
            city->keepPictureBelow(kKeptBelow);
            EXPECT_EQ(difference(dir.file("kept.png"), dir.file("direct.png")), "");
            EXPECT_EQ(difference(dir.file("kept-again.png"), dir.file("direct.png")), "");
        }
    }
}
