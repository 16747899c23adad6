/*
 * Checks the test Driver's node lookup and virtual clock, and the fixed-step mode of
 * FrameLoop::run. For the latter, an application installs a frame hook that starts threads in
 * chosen frames and notes in which frame their completions arrive. The threads only post their
 * completions, which then run on the main thread. PendingWork learns of the threads through
 * callbacks, so that a run with virtual time can wait for work that takes real time.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Clock.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Driver.h"

using namespace engine;
using engine::testing::Driver;

TEST(DriverLookup, PathsOfNamesAndTagsAndDepthFirstNames) {
    Driver driver;
    Scene* scene = Scene::create();
    Node* city = Node::create();
    scene->addChild(city, 0, 101);
    Node* panel = Node::create();
    panel->setName("Panel_1");
    city->addChild(panel);
    Label* title = Label::createWithSystemFont("主城", "Helvetica", 30);
    title->setName("Label_2");
    panel->addChild(title, 0, 7);
    driver.runScene(scene);
    EXPECT_EQ(driver.find("#101"), city);
    // A segment with # matches a tag and one without it a name, and one path can mix the two.
    EXPECT_EQ(driver.find("#101/Panel_1/#7"), title);
    // Without a slash or # the name is looked for at any depth, here three levels below the scene.
    EXPECT_EQ(driver.find("Label_2"), title);
    EXPECT_EQ(driver.find("#101/Label_2"), nullptr);  // a path walks direct children
    EXPECT_EQ(driver.text("Label_2"), "主城");
    EXPECT_EQ(driver.text("Nowhere"), "");
}

TEST(DriverClock, TheVirtualClockFollowsUnscaledFrameTime) {
    Driver driver({.startTime = 1700000000, .bootSeconds = 50});
    driver.advance(90);
    // Both clocks move by the same 90 s: 1700000000 + 90, and 50 + 90 = 140 since boot.
    EXPECT_EQ(Clock::current().deviceSeconds(), 1700000090);
    EXPECT_EQ(Clock::current().secondsSinceBoot(), 140);
}

namespace {

// Work on another thread whose completion is posted to the main thread, like an HTTP transfer.
class FakeTransfers {
public:
    FakeTransfers() {
        // The first callback blocks until the threads are done, the second tells whether there are
        // any. Both capture this, so the object must stay at its address until the handle is
        // removed.
        handle_ = PendingWork::add([this] { waitAll(); }, [this] { return !threads_.empty(); });
    }
    ~FakeTransfers() {
        // Join before the vector goes: destroying a std::thread that is still joinable terminates
        // the process.
        waitAll();
        PendingWork::remove(handle_);
    }
    void start(std::function<void()> onComplete) {
        // The new thread touches only its own copy of the completion, never threads_, so the
        // vector needs no lock against it.
        threads_.emplace_back([done = std::move(onComplete)] { MainThreadQueue::post(done); });
    }
    void waitAll() {
        for (std::thread& t : threads_) t.join();
        // A finished thread still counts as pending until it is dropped here. On return the
        // completions have been posted, not necessarily run.
        threads_.clear();
    }

private:
    int handle_;
    std::vector<std::thread> threads_;
};

class CountingApp : public Application {
public:
    // Not owned; must be set before the run, as the hook uses it in frames 10 and 30.
    FakeTransfers* transfers = nullptr;
    std::vector<uint64_t> completedInFrame;
    int64_t launchTime = 0;
    int64_t lastFrameTime = 0;

    bool applicationDidFinishLaunching() override {
        launchTime = Clock::current().deviceSeconds();
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->setFrameHook([this](float) {
            lastFrameTime = Clock::current().deviceSeconds();
            const uint64_t frame = Director::getInstance()->getTotalFrames();
            if (frame == 10 || frame == 30) {
                // The frame number is read again when the completion runs, so the list shows the
                // arrival, not the start.
                transfers->start([this] { completedInFrame.push_back(Director::getInstance()->getTotalFrames()); });
            }
        });
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    Size designSize() const override { return Size(750, 1334); }
    std::string title() const override { return "counting"; }
};

}  // namespace

TEST(FixedStepRun, ClockStartsWhereAskedAndWorkInFlightArrivesInTheNextFrameOrAtTheEnd) {
    FakeTransfers transfers;
    CountingApp app;
    app.transfers = &transfers;
    RunOptions options;
    options.display = RunOptions::Display::Headless;
    options.fixedStep = true;
    // Makes frame 30 the last, so the transfer started there has no next frame to arrive in.
    options.maxFrames = 30;
    options.startTime = 1600000000;
    ASSERT_EQ(FrameLoop::run(app, options), 0);
    EXPECT_EQ(app.launchTime, 1600000000);
    EXPECT_EQ(app.lastFrameTime, 1600000000);  // 30 frames = 0.5 s
    // Started in frame 10: delivered at the start of frame 11. Started in the last frame:
    // delivered when the run ends.
    ASSERT_EQ(app.completedInFrame.size(), 2u);
    EXPECT_EQ(app.completedInFrame[0], 11u);
    EXPECT_GT(Clock::current().deviceSeconds(), 1600000000 + 3600);  // the system clock is back
}

TEST(FixedStepRun, SecondsLimitAndAnEndedDirectorStopTheRun) {
    CountingApp app;
    FakeTransfers transfers;
    app.transfers = &transfers;
    RunOptions options;
    options.display = RunOptions::Display::Headless;
    options.fixedStep = true;
    options.maxSeconds = 2;
    options.startTime = 1600000000;
    uint64_t frames = 0;
    // The numbers passed here start at 0, so the last is one less than the count: 2 s x 60 - 1 =
    // 119.
    options.beforeFrame = [&](uint64_t run) {
        frames = run;
        return true;
    };
    ASSERT_EQ(FrameLoop::run(app, options), 0);
    EXPECT_EQ(frames, 119u);  // 120 frames, the last numbered 119
    EXPECT_EQ(app.lastFrameTime, 1600000002);

    options.maxSeconds = -1;
    // With no time limit, end() is what should stop the run; the bound of 1000 keeps a failure
    // from looping forever.
    options.beforeFrame = [](uint64_t run) {
        if (run == 5) Director::getInstance()->end();
        return run < 1000;
    };
    ASSERT_EQ(FrameLoop::run(app, options), 0);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
}
