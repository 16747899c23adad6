// Whole runs through the desktop frame loop from an empty save, driven by a script, as
// `brenmarch --script` plays them.
#pragma once

#include <csignal>

#include "ScenarioSupport.h"
#include "Script.h"
#include "engine/platform/FrameLoop.h"
#include <fstream>
#include <sstream>

#include "guide/FinishedTutorial.h"
#include "guide/GuideScriptQueries.h"
#include "map/MapScriptQueries.h"

namespace scenario {

// The text of tests/scenario/scripts/NAME.
inline std::string scenarioScript(const std::string& name) {
    std::ifstream file(std::string(BRENMARCH_SOURCE_DIR) + "/tests/scenario/scripts/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// `script` without its screenshot lines, for a headless run.
inline std::string withoutScreenshots(const std::string& script) {
    std::istringstream in(script);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("screenshot ", 0) != 0) kept += line + "\n";
    }
    return kept;
}

// The first run from an empty save to the city, the first battle tapped through.
inline std::string firstRunToCity() {
    return scenarioScript("first_run.txt");
}

// The game run by the desktop frame loop from an empty save, as `brenmarch --script` does.
class ScriptRunTest : public ::testing::Test {
protected:
    // Scripts that are not about a new player start from a save whose tutorial is done; a new
    // player's test sets this false in its constructor.
    bool tutorialDone_ = true;

    void SetUp() override {
        unsetenv(DBUtil::kKeyEnvironment);
        strictLog_.start();
        ServerConfig::instance().gameServer.clear();
        ServerConfig::instance().walletServer.clear();
        resetGameProcess(dir_.path());
        engine::Random::seed(20240601);
        installHostBridge(&bridge_);
    }

    void TearDown() override {
        installHostBridge(nullptr);
        resetGameProcess(dir_.path());
        strictLog_.check();
    }

    // Runs `text` as a script; the frame loop's status.
    int run(const std::string& text, engine::RunOptions::Display display = engine::RunOptions::Display::Headless) {
        std::string error;
        auto script = parseScript(text, "run.txt", error);
        EXPECT_TRUE(script) << error;
        if (!script) return -1;
        AppDelegate app(AppDelegate::Config{writableDir_, shippedResourceRoots()});
        runner_ =
            std::make_unique<ScriptRunner>(std::move(*script), ScriptRunner::Host{
                                                                   [] { deliverKeyBack(false); },
                                                                   [&app] { app.applicationDidEnterBackground(); },
                                                                   [&app] { app.applicationWillEnterForeground(); },
                                                                   worldMapPointToScreen,
                                                                   isGameIdleWithGuides,
                                                                   guideFollowPoint,
                                                                   worldMapPartyPoint,
                                                                   waitingTapPoint,
                                                               });
        engine::RunOptions options;
        options.display = display;
        options.fixedStep = true;
        options.startTime = startTime_;
        options.beforeFrame = [this](uint64_t frames) {
            if (tutorialDone_ && frames == 0) {
                // What `savetool finish-guides` does to the save the launch opened.
                finishEveryGuideStep();
            }
            if (terminateAtFrame_ > 0 && frames == terminateAtFrame_) {
                // What `kill -TERM` does to the process: the frame loop's handler ends the run.
                struct sigaction current {};
                sigaction(SIGTERM, nullptr, &current);
                if (current.sa_handler == SIG_DFL) {
                    ADD_FAILURE() << "SIGTERM would end the process unasked";
                    return false;
                }
                raise(SIGTERM);
            }
            return runner_->beforeFrame();
        };
        return engine::FrameLoop::run(app, options);
    }

    test_support::StrictLog strictLog_;
    test_support::TempDir dir_{"brenmarch-script"};
    std::string writableDir_ = dir_.path();
    // Where the game's clock starts.
    int64_t startTime_ = 1700000000;
    // A frame at which the process gets SIGTERM (0: never).
    uint64_t terminateAtFrame_ = 0;
    DesktopHostBridge bridge_;
    std::unique_ptr<ScriptRunner> runner_;
};

}  // namespace scenario
