/*
 * Drives the director through a test Driver and checks what it reports and which life-cycle calls
 * its scenes get. The scenes append their calls to a shared journal, so a test can compare the
 * exact order of exit, cleanup, release and enter against a list. Requests such as push, pop and
 * replace are made first; the switch itself needs a following driver.step(). The journal has to
 * outlive the driver, because scenes still write to it from their destructors. The resolution test
 * uses no scenes and checks the scaling arithmetic instead.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/testing/Driver.h"

using namespace engine;
using engine::testing::Driver;

namespace {

// A scene that writes its life cycle into a journal and remembers what the director said was
// running when it entered.
class JournalScene : public Scene {
public:
    JournalScene(std::string name, std::vector<std::string>* journal) : journal_(journal) { setName(name); }
    // The caller holds no reference of its own, so the scene must reach the director or a parent
    // before the autorelease pool is next emptied at the end of a frame.
    static JournalScene* create(const std::string& name, std::vector<std::string>* journal) {
        return createAutoreleased<JournalScene>(name, journal);
    }
    void onEnter() override {
        // Read before the base class runs, so it holds the director's answer at the very start of
        // entering.
        runningAtEnter = Director::getInstance()->getRunningScene();
        Scene::onEnter();
        journal_->push_back(getName() + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        journal_->push_back(getName() + ".finished");
    }
    void onExit() override {
        Scene::onExit();
        journal_->push_back(getName() + ".exit");
    }
    void cleanup() override {
        Scene::cleanup();
        journal_->push_back(getName() + ".cleanup");
    }
    // The base part, and with it the name, still exists while this body runs, so getName() works
    // here.
    ~JournalScene() override { journal_->push_back(getName() + ".released"); }

    Scene* runningAtEnter = nullptr;

private:
    // Not owned; written to until the scene is destroyed.
    std::vector<std::string>* journal_;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST(DirectorResolution, NoBorderCoversTheFrameAndCentresTheVisibleRect) {
    struct Case {
        float frameW, frameH;
        float scale;
        Size visible;
        Vec2 origin;
    };
    // The scale is the larger of frameW / 750 and frameH / 1334, the visible size is the frame
    // divided by it, and the origin is half of what is cropped. For 1440 x 1334 the ratios are
    // 1.92 and 1, so 1334 / 1.92 = 694.79 units stay visible and the origin is (1334 - 694.79) / 2
    // = 319.60.
    const Case cases[] = {
        {750, 1334, 1, {750, 1334}, {0, 0}},
        {1080, 1920, 1.44f, {750, 1333.3333f}, {0, 0.3333f}},   // tall: a sliver cropped
        {1440, 1334, 1.92f, {750, 694.7917f}, {0, 319.6042f}},  // wide: top and bottom cropped
        {375, 1334, 1, {375, 1334}, {187.5f, 0}},               // narrow: sides cropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frameW) + "x" + std::to_string(c.frameH));
        Driver driver({.frameWidth = static_cast<int>(c.frameW), .frameHeight = static_cast<int>(c.frameH)});
        Director* d = Director::getInstance();
        d->setDesignResolutionSize(750, 1334, ResolutionPolicy::NoBorder);
        EXPECT_NEAR(d->getScaleFactor(), c.scale, 1e-4);
        // The design size stays the same whatever is cropped; only the visible size shrinks.
        EXPECT_EQ(d->getWinSize(), Size(750, 1334));
        EXPECT_NEAR(d->getVisibleSize().width, c.visible.width, 1e-2);
        EXPECT_NEAR(d->getVisibleSize().height, c.visible.height, 1e-2);
        EXPECT_NEAR(d->getVisibleOrigin().x, c.origin.x, 1e-2);
        EXPECT_NEAR(d->getVisibleOrigin().y, c.origin.y, 1e-2);
        // The surface's top-left pixel is the visible rect's top-left corner, and back.
        const Vec2 topLeft = d->convertFrameToDesign(Vec2(0, 0));
        EXPECT_NEAR(topLeft.x, c.origin.x, 1e-2);
        // Design y grows upwards while frame y grows downwards, so frame row 0 is the upper edge:
        // for 1440 x 1334 that is 319.60 + 694.79 = 1014.40.
        EXPECT_NEAR(topLeft.y, c.origin.y + c.visible.height, 1e-2);
        const Vec2 back = d->convertDesignToFrame(Vec2(100, 200));
        EXPECT_TRUE(d->convertFrameToDesign(back).equals(Vec2(100, 200), 1e-3f));
    }
}

TEST(DirectorScenes, RequestsChangeTheStackAtOnceAndTheRunningSceneAtTheFramesEnd) {
    Journal journal;  // outlives the driver, which releases the scenes
    Driver driver;
    Director* d = Director::getInstance();
    auto* a = JournalScene::create("a", &journal);
    d->runWithScene(a);
    // runWithScene() only records the request, so the scene is next but nothing runs until a frame
    // has ended.
    EXPECT_EQ(d->getRunningScene(), nullptr);
    EXPECT_EQ(d->getNextScene(), a);
    driver.step();
    EXPECT_EQ(d->getRunningScene(), a);
    EXPECT_EQ(a->runningAtEnter, a);  // running before its enter calls

    auto* b = JournalScene::create("b", &journal);
    std::string runningDuringFrame;
    // A delay of 0 fires in the next step. Reading the running scene after the push, in the same
    // callback, shows that the push alone does not switch. The push also puts the new scene on the
    // stack before that frame's autorelease pool is emptied.
    a->scheduleOnce(
        [&](float) {
            d->pushScene(b);
            runningDuringFrame = d->getRunningScene()->getName();
        },
        0, "push");
    driver.step();
    EXPECT_EQ(runningDuringFrame, "a");
    EXPECT_EQ(d->getRunningScene(), b);
    // The first scene has no cleanup entry because it stays on the stack beneath the second.
    EXPECT_EQ(journal, (Journal{"a.enter", "a.finished", "a.exit", "b.enter", "b.finished"}));
}

TEST(DirectorScenes, PushCoversWithExitOnlyAndPopUncoversWithEnterAgain) {
    Journal journal;  // outlives the driver, which releases the scenes
    Driver driver;
    Director* d = Director::getInstance();
    auto* city = JournalScene::create("city", &journal);
    driver.runScene(city);
    int ticks = 0;
    city->schedule([&](float) { ++ticks; }, "step", 0.1f);
    d->pushScene(JournalScene::create("battle", &journal));
    // 30 frames are 0.5 s, enough for about five ticks if the timer kept going. The switch waits
    // for the end of the first frame, so city may still tick once before it is covered.
    driver.step(30);
    const int ticksWhileCovered = ticks;
    d->popScene();
    driver.step();
    EXPECT_EQ(d->getRunningScene(), city);
    EXPECT_EQ(journal, (Journal{"city.enter", "city.finished", "city.exit", "battle.enter", "battle.finished",
                                "battle.exit", "battle.cleanup", "battle.released", "city.enter", "city.finished"}));
    EXPECT_LE(ticksWhileCovered, 1);
    // Six frames make 0.1 s, one interval of the timer, which must have survived being covered.
    driver.step(6);
    EXPECT_GT(ticks, ticksWhileCovered);
}

TEST(DirectorScenes, CompositionsWithinOneFrame) {
    struct Case {
        const char* what;
        std::function<void(Director*, Scene* next)> requests;
        Journal expectedAfterSwitch;
        size_t stackSize;
    };
    const Case cases[] = {
        {"pop then push replaces the top: the popped battle is exited and released",
         [](Director* d, Scene* next) {
             // The stack goes from map, battle to map and then to map, next. map is on top only
             // between the two requests, so it gets no enter call.
             d->popScene();
             d->pushScene(next);
         },
         {"battle.exit", "battle.cleanup", "battle.released", "next.enter", "next.finished"},
         2},
        {"pop then replace: the scene under the popped one is replaced too",
         [](Director* d, Scene* next) {
             d->popScene();
             // Replaces map, which the pop has just put on top, and leaves next alone on the
             // stack. map has no exit entry because it already exited when battle covered it.
             d->replaceScene(next);
         },
         {"battle.exit", "battle.cleanup", "map.cleanup", "map.released", "battle.released", "next.enter",
          "next.finished"},
         1},
        {"push from a pushed scene",
         [](Director* d, Scene* next) { d->pushScene(next); },
         {"battle.exit", "next.enter", "next.finished"},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Journal journal;
        Driver driver;
        Director* d = Director::getInstance();
        driver.runScene(JournalScene::create("map", &journal));
        d->pushScene(JournalScene::create("battle", &journal));
        driver.step();
        // Drops the entries of the set-up, so that the comparison sees only what the requests
        // cause.
        journal.clear();
        c.requests(d, JournalScene::create("next", &journal));
        // The switch is done after the first frame; the second would bring any late or repeated
        // call into the journal.
        driver.step(2);
        EXPECT_EQ(journal, c.expectedAfterSwitch);
        EXPECT_EQ(d->getRunningScene()->getName(), "next");
        EXPECT_EQ(d->getSceneStackSize(), c.stackSize);
        d->reset();
        journal.clear();
    }
}

TEST(DirectorScenes, PendingSceneIsTheOneAboutToBecomeCurrent) {
    Journal journal;  // outlives the driver, which releases the scenes
    Driver driver;
    Director* d = Director::getInstance();
    auto* map = JournalScene::create("map", &journal);
    driver.runScene(map);
    // Unlike runWithScene(), driver.runScene() returns with the switch already made, so nothing is
    // pending.
    EXPECT_EQ(d->getNextScene(), nullptr);
    d->pushScene(JournalScene::create("battle", &journal));
    driver.step();
    d->popScene();
    // The pop names map as next at once, while battle is still the running scene until a frame
    // ends.
    EXPECT_EQ(d->getNextScene(), map);
    EXPECT_EQ(d->getRunningScene()->getName(), "battle");
}

TEST(DirectorTransitions, FadeRunsAsTheSceneIgnoresTouchesAndHandsOverAtItsEnd) {
    Journal journal;  // outlives the driver, which releases the scenes
    Driver driver;
    Director* d = Director::getInstance();
    auto* notice = JournalScene::create("notice", &journal);
    driver.runScene(notice);
    // Claims touches by default, so one that reached it would leave a began entry.
    auto* layer = fixtures::RecordingLayer::create("noticeLayer", &journal, 0, true);
    notice->addChild(layer);
    journal.clear();

    auto* city = JournalScene::create("city", &journal);
    d->replaceScene(TransitionFade::create(1.0f, city));
    driver.step();
    EXPECT_TRUE(d->isInTransition());
    // The answer is the scene the fade leads to, not the transition object.
    EXPECT_EQ(d->getNextScene(), city);
    // notice has no exit entry yet: it stays entered until the fade is over.
    EXPECT_EQ(journal, Journal{"city.enter"});
    EXPECT_NE(city->runningAtEnter, city);  // the transition is the running scene

    driver.tap(Vec2(100, 100));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "noticeLayer.began#0"), 0);

    // The tap has used frames of its own, so 57 are enough to complete the 60 that make up the 1.0
    // s fade.
    driver.step(57);  // 60 frames in all since the switch
    EXPECT_TRUE(d->isInTransition());
    // The hand-over comes one frame later. notice is destroyed in it, so its pointer must not be
    // used from here on.
    driver.step();
    EXPECT_EQ(d->getRunningScene(), city);
    EXPECT_FALSE(d->isInTransition());
    EXPECT_EQ(journal, (Journal{"city.enter", "notice.exit", "notice.cleanup", "notice.released", "city.finished"}));
}
