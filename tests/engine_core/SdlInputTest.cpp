/*
 * Feeds hand-made SDL events to SdlInput and checks what comes out. Mouse events become touches
 * with ids 0 and 1, which reach the Tracker layer through the running scene, while the escape key
 * and window events end in counters.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "Fixtures.h"
#include "engine/input/Touch.h"
#include "engine/platform/SdlInput.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Driver.h"

using namespace engine;
using engine::testing::Driver;

namespace {

// Remembers where each touch id was last seen.
class Tracker : public Layer {
public:
    std::map<int, Vec2> began, ended;
    bool onTouchBegan(Touch* t) override {
        began[t->getId()] = t->getLocation();
        return true;
    }
    void onTouchEnded(Touch* t) override { ended[t->getId()] = t->getLocation(); }
};

// motion and button share storage in the SDL_Event union, so the fields filled must be those the
// type selects.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

}  // namespace

TEST(SdlInputMapping, TheMouseIsOneFingerInDesignUnitsAndCtrlMakesAMirroredSecondFinger) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    // A 375 x 667 window: half the design size.
    Driver driver({.frameWidth = 375, .frameHeight = 667});
    Scene* scene = Scene::create();
    auto* tracker = createAutoreleased<Tracker>();
    tracker->setTouchEnabled(true);
    tracker->setSwallowsTouches(false);
    scene->addChild(tracker);
    driver.runScene(scene);

    int back = 0, background = 0, foreground = 0;
    SdlInput input({[&] { ++back; }, [&] { ++background; }, [&] { ++foreground; }, nullptr, nullptr});
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 50, 100));
    input.handle(mouse(SDL_MOUSEBUTTONUP, 60, 100));
    driver.step();
    // The window is half the design size and counts y down: x is 50 * 2 = 100, y is (667 - 100) *
    // 2 = 1134.
    EXPECT_TRUE(tracker->began[0].equals(Vec2(100, 1134)));
    EXPECT_TRUE(tracker->ended[0].equals(Vec2(120, 1134)));
    EXPECT_EQ(tracker->began.count(1), 0u);

    SDL_SetModState(KMOD_LCTRL);
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 300));
    // Ctrl is let go before the move, yet the second finger is expected to keep following until
    // the button goes up.
    SDL_SetModState(KMOD_NONE);
    input.handle(mouse(SDL_MOUSEMOTION, 80, 300));
    input.handle(mouse(SDL_MOUSEBUTTONUP, 80, 300));
    driver.step();
    // Finger 0 at design (200, 734); the second mirrors it through the window centre.
    EXPECT_TRUE(tracker->began[0].equals(Vec2(200, 734)));
    // The mirror is 750 - 200 = 550 and 1334 - 734 = 600. After the move to x 80, or 160 in design
    // units, it ends at 750 - 160 = 590.
    EXPECT_TRUE(tracker->began[1].equals(Vec2(550, 600)));
    EXPECT_TRUE(tracker->ended[1].equals(Vec2(590, 600)));

    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    input.handle(escape);
    input.handle(window(SDL_WINDOWEVENT_RESTORED));  // from maximised: not a return from background
    input.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    // A repeated minimise must not be reported again; background is expected to stay at 1.
    input.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    input.handle(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(back, 1);
    EXPECT_EQ(background, 1);
    EXPECT_EQ(foreground, 1);
}
