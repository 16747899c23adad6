// Whole-game runs from an empty save: the real AppDelegate on the shipped content, driven by
// fixed frames on a manual clock. launch() is a process start; relaunch() ends the process and
// starts it again on the same save. The game server is offline, so runs are deterministic.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "DesktopHostBridge.h"
#include "app/Analytics.h"
#include "app/AppDelegate.h"
#include "app/HostEvents.h"
#include "app/ProcessReset.h"
#include "battle/FirstFight.h"
#include "data/DataConfigMgr.h"
#include "engine/base/Random.h"
#include "engine/io/FileService.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Driver.h"
#include "guide/FinishedTutorial.h"
#include "net/NetTime.h"
#include "net/ServerConfig.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "support/StrictLog.h"
#include "support/TempDir.h"

namespace scenario {

// How the analytics log shows the build's key: its first four characters and its length.
inline std::string loggedAnalyticsKey() {
    const std::string key = build_settings::kAnalyticsKey;
    return "key=" + key.substr(0, 4) + "...(" + std::to_string(key.size()) + " characters)";
}

inline std::vector<std::string> shippedResourceRoots() {
    return {std::string(BRENMARCH_BINARY_DIR) + "/Resources", std::string(BRENMARCH_SOURCE_DIR) + "/Resources"};
}

// The scene the player sees: the incoming one while a transition plays.
inline engine::Scene* shownScene() {
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* next = director->getNextScene()) return next;
    return director->getRunningScene();
}

// The first direct child of the shown scene of type T.
template <typename T>
T* shownLayer() {
    engine::Scene* scene = shownScene();
    if (scene == nullptr) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
    }
    return nullptr;
}

class ScenarioTest : public ::testing::Test {
protected:
    // Runs that are not about a new player start from a save whose tutorial is done; a new
    // player's test sets this false in its constructor.
    bool tutorialDone_ = true;
    bool tutorialFinished_ = false;
    static constexpr int64_t kStartTime = 1700000000;

    void SetUp() override {
        unsetenv(DBUtil::kKeyEnvironment);
        strictLog_.start();
        dir_ = tempDir_.path();
        ServerConfig::instance().gameServer.clear();
        ServerConfig::instance().walletServer.clear();
        engine::FileService::instance().setSearchPaths(shippedResourceRoots());
        ASSERT_EQ(DataConfigMgr::GetInstance()->ReLoad(), 1) << "the shipped tables of the build tree";
        startProcess(kStartTime);
    }

    void TearDown() override {
        endProcess();
        strictLog_.check();
    }

    // A new process on the same directory, its clock at `startTime`. The engine, the player state
    // and every process-wide clock of the game start from nothing.
    void startProcess(int64_t startTime) {
        driver_.emplace(engine::testing::DriverOptions{.render = render_, .startTime = startTime});
        // Drawn only for screenshots.
        engine::Director::getInstance()->setDrawEveryFrame(false);
        resetGameProcess(dir_);
        engine::Random::seed(20240601);
        // The desktop host's answers: seconds since boot follow the manual clock.
        bridge_ = std::make_unique<DesktopHostBridge>();
        installHostBridge(bridge_.get());
        app_ = std::make_unique<AppDelegate>(AppDelegate::Config{dir_, shippedResourceRoots()});
    }

    void endProcess() {
        app_.reset();
        resetGameProcess(dir_);
        installHostBridge(nullptr);
        bridge_.reset();
        driver_.reset();
    }

    // Launch callback of the engine: the notice is the first scene.
    void launch() {
        ASSERT_TRUE(app_->applicationDidFinishLaunching()) << app_->launchError();
        if (tutorialDone_ && !tutorialFinished_) {
            // What `savetool finish-guides` does to a save: the tutorial is behind the player.
            finishEveryGuideStep();
            tutorialFinished_ = true;
        }
    }

    void relaunch(int64_t startTime) {
        endProcess();
        startProcess(startTime);
        launch();
    }

    engine::testing::Driver& driver() { return *driver_; }
    PlayData* player() { return PlayData::data(); }
    int now() { return static_cast<int>(driver().clock().deviceSeconds()); }

    // Steps frames until `done` holds, at most `seconds` of game time; whether it held.
    bool stepUntil(const std::function<bool()>& done, double seconds) {
        const int frames = static_cast<int>(seconds / engine::testing::Driver::kFrameTime) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            driver().step();
        }
        return done();
    }

    bool cityShown() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene != nullptr && scene->getTag() == 1101 && !engine::Director::getInstance()->isInTransition();
    }

    // Steps until `done` holds, at most `seconds` of game time, tapping the middle of the screen
    // whenever the first battle waits for a tap on its story line; whether it held.
    bool stepTappingThroughTheFirstBattle(const std::function<bool()>& done, double seconds) {
        return stepUntil(
            [&] {
                if (done()) return true;
                if (FirstFight* fight = shownLayer<FirstFight>(); fight != nullptr && fight->waitsForTap()) {
                    driver().tap({375, 667});
                }
                return false;
            },
            seconds);
    }

    // The first run from the notice to the city: notice 2.2 s, three pages of 5 s, the first
    // battle tapped through, page 4.
    void playFirstRunToCity() {
        launch();
        ASSERT_TRUE(stepTappingThroughTheFirstBattle([&] { return cityShown(); }, 120))
            << "the first run never reached the city";
    }

    bool render_ = false;
    // An error line the test did not declare with strictLog_.expectError() fails it.
    test_support::StrictLog strictLog_;
    test_support::TempDir tempDir_{"brenmarch-scenario"};
    std::string dir_;
    std::optional<engine::testing::Driver> driver_;
    std::unique_ptr<DesktopHostBridge> bridge_;
    std::unique_ptr<AppDelegate> app_;
};

}  // namespace scenario
