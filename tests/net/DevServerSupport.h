// Protocol tests against the development servers on loopback (any free ports), with a config
// that sends an announcement, parameters and a gem-addition activity, a fixed server clock and
// the servers' log lines captured.
#pragma once

#include <fstream>
#include <memory>
#include <mutex>

#include "DevServer.h"
#include "NetTestSupport.h"

namespace net_test {

// Starts a DevServer for each test on a database and config written to the test's directory, then
// points the game's HTTP code at its two ports. The servers' clock is fixed at this value, which
// lies inside the configured activity's start and end. Tests call login(), which also pumps the
// reply, and must hold logMutex_ while they read serverLog_.
inline constexpr int64_t kServerTime = 1800000000;

class DevServerNetTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // A failed ASSERT in the base SetUp() returns only from that function, so the failure has
        // to be checked here before going on.
        if (HasFatalFailure()) {
            return;
        }
        std::ofstream(dir_ + "devserver.json") << R"({
            "announcements": [{"title": "公告", "body": "欢迎来到布伦马奇，祝您游戏愉快"}],
            "parameters": {"banhaoReviewing": "no", "checkGem": 60000},
            "activity": {"type": 3, "gemAddition": 20, "start": 1700000000, "end": 1900000000}
        })";
        DevServerOptions options;
        options.gamePort = 0;
        options.walletPort = 0;
        options.dbPath = dir_ + "devserver.db";
        options.configPath = dir_ + "devserver.json";
        options.clock = [] { return kServerTime; };
        options.log = [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex_);
            serverLog_.push_back(line);
        };
        dev_ = std::make_unique<DevServer>(options);
        std::string error;
        ASSERT_TRUE(dev_->start(error)) << error;
        // The addresses can be built only after start(), because port 0 leaves the choice of port
        // to the system.
        useServers(game(), wallet());
        player_ = PlayData::data();
    }
    void TearDown() override {
        NetTest::TearDown();
        // The log callback uses logMutex_ and serverLog_, which are declared after dev_ and so
        // destroyed before it; the server has to go first.
        dev_.reset();
    }

    std::string game() const { return "http://127.0.0.1:" + std::to_string(dev_->gamePort()); }
    std::string wallet() const { return "http://127.0.0.1:" + std::to_string(dev_->walletPort()); }

    void login() {
        HttpHandler::getIns()->login();
        pump();
    }

    std::unique_ptr<DevServer> dev_;
    PlayData* player_ = nullptr;
    std::mutex logMutex_;
    std::vector<std::string> serverLog_;
};

}  // namespace net_test
