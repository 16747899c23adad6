// Shared fixture of the protocol tests: a fresh game per test (see GameTest), the desktop host
// bridge, and a capture server standing in for both servers. pump() delivers replies until none
// is pending.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "CaptureServer.h"
#include "DesktopHostBridge.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"
#include "net/HostBridge.h"
#include "net/HttpHandler.h"
#include "net/ServerConfig.h"
#include "support/GameTest.h"

namespace net_test {

inline constexpr const char* kTestPackage = "com.ostvik.brenmarch.test";

class NetTest : public test_support::GameTest {
protected:
    NetTest() : GameTest("brenmarch-net", 7) {}

    void SetUp() override {
        GameTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        installHostBridge(&bridge_);
        useServers(server_.base(), server_.base());
        HttpHandler::getIns()->onGonggaoChanged = nullptr;
    }

    void TearDown() override {
        pump();
        installHostBridge(nullptr);
        GameTest::TearDown();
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

    DesktopHostBridge bridge_{kTestPackage};
    CaptureServer server_;
};

// A port on loopback where nothing listens.
inline std::string refusingServer() {
    return "http://127.0.0.1:1";
}

}  // namespace net_test
