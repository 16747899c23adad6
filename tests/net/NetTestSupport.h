// Shared fixture of the protocol tests: the fixture tables, a fresh writable directory and
// player state per test, a manual clock, the desktop host bridge, a capture server standing in
// for both servers, and every log line captured. pump() delivers replies until none is pending.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CaptureServer.h"
#include "app/DesktopHostBridge.h"
#include "app/HostBridge.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/FileService.h"
#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/Director.h"
#include "fixtures/FixtureTables.h"
#include "net/HttpHandler.h"
#include "net/NetTime.h"
#include "net/ServerConfig.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"

namespace net_test {

inline constexpr const char* kTestPackage = "com.ostvik.brenmarch.test";

class NetTest : public ::testing::Test {
protected:
    static constexpr int64_t kStartTime = 1700000000;

    void SetUp() override {
        unsetenv(DBUtil::kKeyEnvironment);
        engine::Log::setEcho(false);
        sink_ = engine::Log::addSink([this](const std::string& line) { lines_.push_back(line); });
        ASSERT_EQ(fixtures::useFixtureTables(), 1);
        std::string pattern = (std::filesystem::temp_directory_path() / "brenmarch-net-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern + "/";
        PlayData::destroyInstance();
        DBUtil::getInstance()->closeDB();
        engine::FileService::instance().setWritablePath(dir_);
        engine::Settings::instance().reload();
        engine::Clock::install(&clock_);
        engine::Random::seed(7);
        installHostBridge(&bridge_);
        useServers(server_.base(), server_.base());
        NetTime* time = NetTime::getIns();
        time->valid = false;
        time->delta = 0;
        time->pending = false;
        HttpHandler::getIns()->onGonggaoChanged = nullptr;
    }

    void TearDown() override {
        pump();
        installHostBridge(nullptr);
        PlayData::destroyInstance();
        DBUtil::getInstance()->closeDB();
        engine::Director::getInstance()->reset();
        engine::Clock::install(nullptr);
        engine::Log::removeSink(sink_);
        engine::Log::setEcho(true);
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
    }

    static void useServers(const std::string& game, const std::string& wallet) {
        ServerConfig::instance().gameServer = game;
        ServerConfig::instance().walletServer = wallet;
    }

    // Waits for every transfer and runs its completion on this (the main) thread, repeatedly,
    // so replies that send further requests are followed through.
    static void pump() {
        engine::HttpClient& client = engine::HttpClient::instance();
        while (client.pending() > 0) {
            client.waitForInFlight();
            engine::MainThreadQueue::drain();
        }
    }

    bool logged(const std::string& fragment) const {
        for (const std::string& line : lines_) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    engine::ManualClock clock_{kStartTime};
    DesktopHostBridge bridge_{kTestPackage};
    CaptureServer server_;
    std::string dir_;
    std::vector<std::string> lines_;
    int sink_ = 0;
};

// A port on loopback where nothing listens.
inline std::string refusingServer() {
    return "http://127.0.0.1:1";
}

}  // namespace net_test
