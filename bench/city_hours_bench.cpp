// Ten hours in the city, headless, as `brenmarch --headless --seconds 36000` plays them: launch on
// a fresh save on disk, then fixed frames of 1/60 s on the virtual clock with the economy tick,
// trusted time from the development game server on loopback (in process), every payout saved.
// Prints game seconds simulated per wall second, launch included (target 100,000 or more), and
// beside it what a headless hour writes: its commits and the syncs it asks of the disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "DesktopHostBridge.h"
#include "DevServer.h"
#include "BenchDirectory.h"
#include "app/AppDelegate.h"
#include "app/ProcessReset.h"
#include "engine/base/Log.h"
#include "engine/platform/FrameLoop.h"
#include "net/ServerConfig.h"
#include "save/PlayData.h"
#include "save/DBUtil.h"
#include "save/SaveIds.h"
#include "support/SyncCountingVfs.h"

namespace {

constexpr double kGameSeconds = 10 * 3600;
double g_speed = 0;
int g_gold = 0;
double g_commitsPerHour = 0;
double g_syncsPerHour = 0;

void BM_TenHoursInTheCity(benchmark::State& state) {
    const std::string serverDir = bench_game::makeDirectory("brenmarch-hours-server");
    DevServerOptions serverOptions;
    serverOptions.gamePort = 0;
    serverOptions.walletPort = 0;
    serverOptions.dbPath = serverDir + "devserver.db";
    serverOptions.log = [](const std::string&) {};
    DevServer server(serverOptions);
    std::string error;
    if (!server.start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    ServerConfig::instance().gameServer = "http://127.0.0.1:" + std::to_string(server.gamePort());
    ServerConfig::instance().walletServer = "http://127.0.0.1:" + std::to_string(server.walletPort());
    DesktopHostBridge bridge;
    installHostBridge(&bridge);

    test_support::SyncCountingVfs disk;
    std::vector<double> speeds;
    for (auto _ : state) {
        disk.clear();
        const long long commitsBefore = DBUtil::getInstance()->commitCount();
        const std::string dir = bench_game::makeDirectory("brenmarch-hours");
        resetGameProcess(dir);
        AppDelegate app(AppDelegate::Config{
            dir,
            {std::string(BRENMARCH_BINARY_DIR) + "/Resources/", std::string(BRENMARCH_SOURCE_DIR) + "/Resources/"}});
        engine::RunOptions options;
        options.display = engine::RunOptions::Display::Headless;
        options.fixedStep = true;
        options.maxSeconds = kGameSeconds;
        const auto start = std::chrono::steady_clock::now();
        const int status = engine::FrameLoop::run(app, options);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        if (status != 0) {
            state.SkipWithError("the run failed");
            break;
        }
        g_gold = PlayData::data()->getItemCountOnly(itemtype::kGoods, goods::kGold);
        speeds.push_back(kGameSeconds / spent.count());
        const double hours = kGameSeconds / 3600;
        g_commitsPerHour = static_cast<double>(DBUtil::getInstance()->commitCount() - commitsBefore) / hours;
        g_syncsPerHour = (disk.logSyncs() + disk.databaseSyncs()) / hours;
        resetGameProcess(dir);
        std::filesystem::remove_all(dir);
    }
    installHostBridge(nullptr);
    server.stop();
    std::filesystem::remove_all(serverDir);
    std::sort(speeds.begin(), speeds.end());
    g_speed = speeds.empty() ? 0 : speeds[speeds.size() / 2];
    state.counters["game_s_per_wall_s"] = g_speed;
}

BENCHMARK(BM_TenHoursInTheCity)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEcho(false);
    if (!bench_main::runBenchmarks(argc, argv)) {
        return 1;
    }
    if (g_speed > 0) {
        std::printf(
            "ten headless hours in the city, launch included: %.0f game seconds per wall second "
            "(target 100000 or more); a headless hour: %.0f commits, %.0f disk syncs; gold at the end %d\n",
            g_speed, g_commitsPerHour, g_syncsPerHour, g_gold);
    }
    return 0;
}
