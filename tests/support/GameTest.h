// Base fixture of the tests that run the game's rules: each test starts like a new process on a
// fresh writable directory, with the fixture tables, no player state and no open save, a manual
// clock, a seeded random source, no trusted time yet, and every log line captured (the stderr
// echo is off meanwhile). An error line the test did not declare with strictLog_.expectError()
// fails it. The area's CMakeLists.txt adds `add_dependencies(test_<area> fixture_tables)`.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ProcessReset.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/FileService.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "app/GameHooks.h"
#include "fixtures/FixtureTables.h"
#include "support/StrictLog.h"
#include "net/NetTime.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "support/TempDir.h"

namespace test_support {

class GameTest : public ::testing::Test {
protected:
    static constexpr int64_t kStartTime = 1700000000;

    // `directoryStem` names the temporary directories ("brenmarch-net"); `seed` seeds the random source.
    GameTest(std::string directoryStem, uint32_t seed) : directoryStem_(std::move(directoryStem)), seed_(seed) {}

    void SetUp() override {
        unsetenv(DBUtil::kKeyEnvironment);
        engine::Log::setEcho(false);
        sink_ = engine::Log::addSink([this](const std::string& line) { lines_.push_back(line); });
        strictLog_.start();
        ASSERT_EQ(fixtures::useFixtureTables(), 1);
        tempDir_.emplace(directoryStem_);
        dir_ = tempDir_->path();
        resetGameProcess(dir_);
        // What a launch installs; these tests run rules without one.
        installGameHooks();
        engine::Clock::install(&clock_);
        engine::Random::seed(seed_);
    }

    void TearDown() override {
        resetGameProcess(dir_);
        engine::Director::getInstance()->reset();
        engine::Clock::install(nullptr);
        strictLog_.check();
        engine::Log::removeSink(sink_);
        engine::Log::setEcho(true);
        tempDir_.reset();
    }

    // The committed layouts behind the fixture tables, for rules that show a screen or a tip.
    static void addShippedLayouts() {
        engine::FileService::instance().addSearchPath(std::string(BRENMARCH_SOURCE_DIR) + "/Resources");
    }

    // Some captured line contains `fragment`.
    bool logged(const std::string& fragment) const {
        for (const std::string& line : lines_) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> linesStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : lines_) {
            if (line.rfind(prefix, 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }

    engine::ManualClock clock_{kStartTime};
    std::string dir_;
    std::vector<std::string> lines_;
    int sink_ = 0;
    StrictLog strictLog_;

private:
    std::optional<test_support::TempDir> tempDir_;
    std::string directoryStem_;
    uint32_t seed_;
};

}  // namespace test_support
