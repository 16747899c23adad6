/*
 * Steps a scene through Driver and checks when scheduled callbacks run and which dt reaches them.
 * Stage puts a fresh scene on the driver, and the tests hang timers, updates or a frame hook on it
 * that append to local vectors. Stepping then produces the calls, and the vectors are compared
 * with the expected frames or times. The time scale, pausing and the animation restart go through
 * the shared Director, so they act on the scene Stage is running.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/testing/Driver.h"

using namespace engine;
using engine::testing::Driver;

namespace {

// The frame is counted from the moment of scheduling, so 1 is the first frame stepped afterwards.
struct Call {
    uint64_t frame;
    float dt;
};

// The driver is declared first so that it exists before Scene::create() runs; the constructor then
// makes the scene the running one.
struct Stage {
    Driver driver;
    Scene* scene = Scene::create();
    Stage() { driver.runScene(scene); }
    uint64_t frame() const { return driver.framesRun(); }
};

}  // namespace

TEST(SchedulerInterval, TimerFiresWhenAccumulatedTimeReachesTheIntervalWithThatTime) {
    struct Case {
        float timeScale;
        std::vector<uint64_t> frames;  // frames after scheduling that call
        float dt;                      // dt each call carries
    };
    // The battle tick of 0.05 s: every third frame at x1, every second at x2, every frame at x4.
    const Case cases[] = {
        {1, {3, 6, 9, 12}, 0.05f},
        {2, {2, 4, 6, 8, 10, 12}, 2.0f / 30},
        {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 4.0f / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("time scale " + std::to_string(c.timeScale));
        Stage stage;
        // At x2 a frame adds 2/60 s: one frame gives 0.033, short of 0.05, and two give 0.067,
        // which fires. The callback gets the whole 0.067, and the excess is not carried over; a
        // carried 0.017 would make the next call come after one frame instead of two.
        Director::getInstance()->getScheduler()->setTimeScale(c.timeScale);
        std::vector<Call> calls;
        const uint64_t start = stage.frame();
        // framesRun() does not yet count the frame in progress while a callback runs, hence the +
        // 1.
        stage.scene->schedule([&](float dt) { calls.push_back({stage.frame() + 1 - start, dt}); }, "fightLoop", 0.05f);
        stage.driver.step(12);
        ASSERT_EQ(calls.size(), c.frames.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].frame, c.frames[i]);
            EXPECT_NEAR(calls[i].dt, c.dt, 1e-5);
        }
    }
}

TEST(SchedulerInterval, NoCatchUpAfterALongFrameAndIntervalZeroIsEveryFrame) {
    Stage stage;
    std::vector<float> slow, every;
    stage.scene->schedule([&](float dt) { slow.push_back(dt); }, "slow", 0.1f);
    stage.scene->schedule([&](float dt) { every.push_back(dt); }, "every", 0);
    // One second spans ten intervals of 0.1 s but gives a single call carrying 1.0. The two frames
    // of 0.05 s then add up to the second call.
    stage.driver.stepBy(1.0f);
    stage.driver.stepBy(0.05f);
    stage.driver.stepBy(0.05f);
    EXPECT_EQ(slow, (std::vector<float>{1.0f, 0.1f}));
    EXPECT_EQ(every.size(), 3u);
}

TEST(SchedulerInterval, OnceAfterADelayAndRepeatsAfterAFirstDelay) {
    Stage stage;
    std::vector<uint64_t> once, refresh;
    const uint64_t start = stage.frame();
    stage.scene->scheduleOnce([&](float) { once.push_back(stage.frame() + 1 - start); }, 1.0f, "startGameLoop");
    // Every 0.2 s, 10 repeats (11 calls), after 0.3 s.
    stage.scene->schedule([&](float) { refresh.push_back(stage.frame() + 1 - start); }, "refresh", 0.2f, 10, 0.3f);
    // Five seconds run well past the last expected call. At 60 frames a second the 0.3 s delay
    // ends on frame 18 and each 0.2 s interval takes 12 frames, so the eleventh call falls on
    // frame 18 + 120 = 138.
    stage.driver.advance(5);
    EXPECT_EQ(once, std::vector<uint64_t>{60});
    ASSERT_EQ(refresh.size(), 11u);
    EXPECT_EQ(refresh.front(), 18u);
    EXPECT_EQ(refresh[1], 30u);
    EXPECT_EQ(refresh.back(), 18u + 10 * 12);
    // A timer that has used up its repeats removes itself, and so does a one-shot.
    EXPECT_FALSE(stage.scene->isScheduled("refresh"));
    EXPECT_FALSE(stage.scene->isScheduled("startGameLoop"));
}

TEST(SchedulerInterval, ReschedulingChangesTheIntervalAndCallbacksMayUnscheduleOrAdd) {
    Stage stage;
    int a = 0, b = 0;
    stage.scene->schedule(
        [&](float) {
            ++a;
            if (a == 2) {
                // The timer removes itself and adds another while the scheduler is still going
                // through its timers, so neither change may disturb that pass.
                stage.scene->unschedule("a");
                stage.scene->schedule([&](float) { ++b; }, "b", 0);
            }
        },
        "a", 0);
    stage.driver.step(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);  // added during the frame: from the next one
    stage.driver.step(3);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
}

TEST(SchedulerOrder, ActionsThenUpdatesThenTimersInSchedulingOrder) {
    Stage stage;
    std::vector<std::string> order;
    struct Updating : Node {
        std::vector<std::string>* order;
        void update(float) override { order->push_back("update"); }
    };
    auto* updating = createAutoreleased<Updating>();
    updating->order = &order;
    stage.scene->addChild(updating);
    // Scheduled before the update below, yet expected after it: the kind of callback decides
    // first, and scheduling order only ranks the timers among themselves, even across nodes.
    stage.scene->schedule([&](float) { order.push_back("timer1"); }, "t1");
    updating->scheduleUpdate();
    updating->schedule([&](float) { order.push_back("timer2"); }, "t2");
    stage.driver.step();
    EXPECT_EQ(order, (std::vector<std::string>{"update", "timer1", "timer2"}));
}

TEST(SchedulerFrame, FrameHookRunsOnUnscaledTimeAlsoWhilePausedAndRestartReportsZero) {
    Stage stage;
    Director* director = Director::getInstance();
    director->getScheduler()->setTimeScale(4);
    std::vector<float> hook, timer;
    director->setFrameHook([&](float dt) { hook.push_back(dt); });
    stage.scene->schedule([&](float dt) { timer.push_back(dt); }, "t");
    stage.driver.step();
    EXPECT_FLOAT_EQ(hook.back(), 1.0f / 60);
    EXPECT_FLOAT_EQ(timer.back(), 4.0f / 60);

    director->pause();
    // While paused the hook still gets its two calls, making three, and the timer stays at one.
    stage.driver.step(2);
    EXPECT_EQ(hook.size(), 3u);
    EXPECT_EQ(timer.size(), 1u);
    director->resume();

    director->stopAnimation();
    director->startAnimation();
    // The first frame after a restart reports zero to both the hook and the timer, whatever time
    // has passed; the frame after it measures normally again.
    stage.driver.stepBy(120.0f);  // minutes in the background must not reach the battle
    EXPECT_EQ(hook.back(), 0.0f);
    EXPECT_EQ(timer.back(), 0.0f);
    stage.driver.step();
    EXPECT_FLOAT_EQ(hook.back(), 1.0f / 60);
}
