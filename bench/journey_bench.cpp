// A player's road, headless, as `brenmarch --headless --script` plays it: from an empty save the
// opening, the guides, map 1 won, the city's earnings while away turned into the academy and a
// second hero, and map 2's first two strongholds, with every wait on the virtual clock and seed 1. Prints the wall time of the run, launch included,
// and the game time it covers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BenchDirectory.h"
#include "BenchMain.h"
#include "DesktopHostBridge.h"
#include "GameScriptHost.h"
#include "Script.h"
#include "app/AppDelegate.h"
#include "app/ProcessReset.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/FrameLoop.h"
#include "net/ServerConfig.h"
#include "save/PlayData.h"

namespace {

// The order is part of the journey: the files are joined into one script and played on one save,
// so each starts from the state the one before it left.
constexpr const char* kScripts[] = {"first_run.txt", "new_player.txt", "new_player_to_map2.txt",
                                    "map2_strongholds.txt"};

// Median over the runs that reached the end; it stays 0 when none did, and main then prints no
// result.
double g_wallSeconds = 0;
double g_gameSeconds = 0;

// The road's scripts, one after the other, without their screenshots (a headless run).
std::string roadScript() {
    std::string text;
    for (const char* name : kScripts) {
        std::ifstream file(std::string(BRENMARCH_SOURCE_DIR) + "/tests/scenario/scripts/" + name);
        for (std::string line; std::getline(file, line);) {
            // rfind with position 0 matches only at the start of the line, so this is a prefix
            // test. The newline that getline strips is put back, which also keeps one file's last
            // line apart from the next file's first.
            if (line.rfind("screenshot ", 0) != 0) text += line + "\n";
        }
    }
    return text;
}

void BM_NewPlayersRoad(benchmark::State& state) {
    ServerConfig::instance().gameServer.clear();
    ServerConfig::instance().walletServer.clear();
    DesktopHostBridge bridge;
    // The bridge lives on this function's stack, so it has to be uninstalled before returning; the
    // failure paths in the loop use break, not return, to reach that call.
    installHostBridge(&bridge);
    std::vector<double> walls;
    for (auto _ : state) {
        const std::string dir = bench_game::makeDirectory("brenmarch-road");
        resetGameProcess(dir);
        // Seeded in each iteration, so every run starts from the same random state and their wall
        // times are comparable.
        engine::Random::seed(1);
        std::string error;
        std::optional<Script> script = parseScript(roadScript(), "road", error);
        if (!script) {
            state.SkipWithError(error.c_str());
            break;
        }
        AppDelegate app(AppDelegate::Config{
            dir,
            {std::string(BRENMARCH_BINARY_DIR) + "/Resources/", std::string(BRENMARCH_SOURCE_DIR) + "/Resources/"}});
        // The callbacks hold app by reference, so app is declared before the runner and outlives
        // it.
        ScriptRunner runner(std::move(*script), gameScriptHost(
                                                    {}, [&app] { app.applicationDidEnterBackground(); },
                                                    [&app] { app.applicationWillEnterForeground(); }));
        uint64_t frames = 0;
        engine::RunOptions options;
        options.display = engine::RunOptions::Display::Headless;
        options.fixedStep = true;
        options.startTime = 1700000000;
        options.beforeFrame = [&runner, &frames](uint64_t frame) {
            frames = frame;
            return runner.beforeFrame();
        };
        // Reading and parsing the scripts is already done here, so only the launch and the frames
        // are timed.
        const auto start = std::chrono::steady_clock::now();
        const int status = engine::FrameLoop::run(app, options);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // A clean exit is not enough: the save must also show status 2 for the stronghold at
        // (1408, 1792) on map 2. It is read before the reset below, and a failed run adds no wall
        // time.
        if (status != 0 || runner.failed() || PlayData::data()->getJudianStatus(2, 1408, 1792) != 2) {
            state.SkipWithError(("the road did not win map 2's second stronghold: " + runner.error()).c_str());
            break;
        }
        walls.push_back(spent.count());
        g_gameSeconds = static_cast<double>(frames) * ScriptRunner::kFrameSeconds;
        resetGameProcess(dir);
        std::filesystem::remove_all(dir);
    }
    installHostBridge(nullptr);
    // With three runs of 4.1, 3.9 and 5.0 s, the sorted middle, index 3 / 2 = 1, gives 4.1.
    std::sort(walls.begin(), walls.end());
    g_wallSeconds = walls.empty() ? 0 : walls[walls.size() / 2];
    state.counters["game_s"] = g_gameSeconds;
}

BENCHMARK(BM_NewPlayersRoad)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEcho(false);
    if (!bench_main::runBenchmarks(argc, argv)) {
        return 1;
    }
    // Also keeps the division below from dividing by zero, for instance when a filter left the
    // benchmark out.
    if (g_wallSeconds > 0) {
        std::printf(
            "the new player's road into map 2 (first_run, new_player, new_player_to_map2, map2_strongholds), "
            "headless: %.2f s of wall "
            "time for %.0f s of game time (%.0f game seconds per wall second)\n",
            g_wallSeconds, g_gameSeconds, g_gameSeconds / g_wallSeconds);
    }
    return 0;
}
