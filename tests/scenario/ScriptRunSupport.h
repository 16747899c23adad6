// Whole runs through the desktop frame loop from an empty save, driven by a script, as
// `brenmarch --script` plays them.
#pragma once

#include <SDL_image.h>

#include <csignal>
#include <functional>

#include "ScenarioSupport.h"
#include "GameScriptHost.h"
#include "Script.h"
#include "engine/platform/FrameLoop.h"
#include <fstream>
#include <sstream>

#include "guide/FinishedTutorial.h"

namespace scenario {

// The text of tests/scenario/scripts/NAME.
inline std::string scenarioScript(const std::string& name) {
    std::ifstream file(std::string(BRENMARCH_SOURCE_DIR) + "/tests/scenario/scripts/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A script without its screenshot lines: a run that goes on from it plays it for its save alone,
// headless, and leaves the pictures to its own test.
inline std::string withoutScreenshots(const std::string& text) {
    std::istringstream lines(text);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("screenshot ", 0) != 0) kept += line + "\n";
    }
    return kept;
}

// The screenshots a run wrote into `dir` ("…/"): each a picture of the whole design area.
inline void expectScreenshots(const std::string& dir, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        SDL_Surface* picture = IMG_Load((dir + name).c_str());
        ASSERT_NE(picture, nullptr) << name << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, 750) << name;
        EXPECT_EQ(picture->h, 1334) << name;
        SDL_FreeSurface(picture);
    }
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

    // A save prepared before the run: `fill` changes a fresh game's state in one transaction, and
    // the run opens it as a player coming back (no opening pages, no time kept from preparing).
    void prepareSave(const std::function<void(PlayData*)>& fill) {
        engine::FileService::instance().setSearchPaths(shippedResourceRoots());
        ASSERT_EQ(DataConfigMgr::GetInstance()->ReLoad(), 1);
        PlayData* player = PlayData::data();
        ASSERT_TRUE(player->saveOpenError().empty());
        engine::Settings& settings = engine::Settings::instance();
        settings.setInt("showkaichang", 1);
        player->transact([&] {
            fill(player);
            return true;
        });
        settings.remove(NetTime::kOpenMachineTimeKey);
        settings.remove(NetTime::kDeltaTimeKey);
        settings.flush();
        PlayData::destroyInstance();
        DBUtil::getInstance()->closeDB();
        resetGameProcess(writableDir_);
    }

    // Runs `text` as a script; the frame loop's status.
    int run(const std::string& text, engine::RunOptions::Display display = engine::RunOptions::Display::Headless) {
        std::string error;
        auto script = parseScript(text, "run.txt", error);
        EXPECT_TRUE(script) << error;
        if (!script) return -1;
        AppDelegate app(AppDelegate::Config{writableDir_, shippedResourceRoots()});
        runner_ = std::make_unique<ScriptRunner>(
            std::move(*script),
            gameScriptHost([] { deliverKeyBack(false); }, [&app] { app.applicationDidEnterBackground(); },
                           [&app] { app.applicationWillEnterForeground(); }));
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
