// Base fixture of the tests that run the game's rules: each test starts like a new process on a
// fresh writable directory, with the fixture tables, no player state and no open save, a manual
// clock, a seeded random source, no trusted time yet, and every log line captured (the stderr
// echo is off meanwhile). The area's CMakeLists.txt adds `add_dependencies(test_<area> fixture_tables)`.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/FileService.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "fixtures/FixtureTables.h"
#include "net/NetTime.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "ui/StandingNotices.h"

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
        ASSERT_EQ(fixtures::useFixtureTables(), 1);
        std::string pattern = (std::filesystem::temp_directory_path() / (directoryStem_ + "-XXXXXX")).string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern + "/";
        PlayData::destroyInstance();
        DBUtil::getInstance()->closeDB();
        engine::FileService::instance().setWritablePath(dir_);
        engine::Settings::instance().reload();
        engine::Clock::install(&clock_);
        engine::Random::seed(seed_);
        NetTime* time = NetTime::getIns();
        time->valid = false;
        time->delta = 0;
        time->pending = false;
        standing_notices::reset();
    }

    void TearDown() override {
        PlayData::destroyInstance();
        DBUtil::getInstance()->closeDB();
        engine::Director::getInstance()->reset();
        engine::Clock::install(nullptr);
        NetTime::getIns()->valid = false;
        engine::Log::removeSink(sink_);
        engine::Log::setEcho(true);
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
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

private:
    std::string directoryStem_;
    uint32_t seed_;
};

}  // namespace test_support
