// Launch cost, in process: the application's launch (engine set-up, atlases, the player state on
// its save, the tables it reads, the health notice) and its first frame, without rendering, as a
// headless run does it. Three figures, side by side:
//   - a first launch, on an empty writable directory (creates the save and the new game);
//   - a launch on an existing save;
//   - the floor of any launch: open the save, key it and read one row.
// Prints the medians and the ratio of the launch on an existing save to the floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "BenchDirectory.h"
#include "floor/SaveFloor.h"
#include "app/AppDelegate.h"
#include "city/CastleLoop.h"
#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "engine/io/FileService.h"
#include "engine/io/Settings.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/Driver.h"
#include "net/ServerConfig.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"

namespace {

double g_firstMs = 0;
double g_existingMs = 0;
double g_floorMs = 0;

AppDelegate::Config configFor(const std::string& writableDir) {
    return {writableDir,
            {std::string(BRENMARCH_BINARY_DIR) + "/Resources/", std::string(BRENMARCH_SOURCE_DIR) + "/Resources/"}};
}

// As a new process: no player state, no open save, no atlases, pictures or tables in memory.
void forgetEverything() {
    engine::Director::getInstance()->reset();
    resetCastleLoop();
    PlayData::destroyInstance();
    DBUtil::getInstance()->closeDB();
    engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
}

// One launch and its first frame; milliseconds.
double launchOnce(const AppDelegate::Config& config) {
    const auto start = std::chrono::steady_clock::now();
    engine::Settings::instance().reload();
    DataConfigMgr::GetInstance()->ReLoad();
    AppDelegate app(config);
    if (!app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "launch failed: %s\n", app.launchError().c_str());
        std::exit(1);
    }
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    forgetEverything();
    return spent.count();
}

double median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void BM_FirstLaunch(benchmark::State& state) {
    engine::testing::Driver driver({.render = false});
    std::vector<double> samples;
    for (auto _ : state) {
        const std::string dir = bench_game::makeDirectory("brenmarch-launch-first");
        samples.push_back(launchOnce(configFor(dir)));
        std::filesystem::remove_all(dir);
    }
    g_firstMs = median(samples);
    state.counters["median_ms"] = g_firstMs;
}

void BM_LaunchOnExistingSave(benchmark::State& state) {
    engine::testing::Driver driver({.render = false});
    const std::string dir = bench_game::makeDirectory("brenmarch-launch-existing");
    const AppDelegate::Config config = configFor(dir);
    launchOnce(config);  // creates the save
    std::vector<double> samples;
    for (auto _ : state) {
        samples.push_back(launchOnce(config));
    }
    g_existingMs = median(samples);
    state.counters["median_ms"] = g_existingMs;
    std::filesystem::remove_all(dir);
}

// Open the existing save, key it, read one row: the bare SQLCipher calls, nothing of the game.
void BM_Floor(benchmark::State& state) {
    engine::testing::Driver driver({.render = false});
    const std::string dir = bench_game::makeDirectory("brenmarch-launch-floor");
    const AppDelegate::Config config = configFor(dir);
    launchOnce(config);
    engine::Settings::instance().reload();
    const std::string key = DBUtil::databaseKey();
    const std::string path = dir + DBUtil::kFileName;
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int launches = save_floor::readLaunchCount(path, key);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (launches < 1) {
            state.SkipWithError("the save cannot be read with its key");
            break;
        }
        samples.push_back(spent.count());
    }
    g_floorMs = median(samples);
    state.counters["median_ms"] = g_floorMs;
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_Floor)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaunchOnExistingSave)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLaunch)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEcho(false);
    ServerConfig::instance().gameServer.clear();
    ServerConfig::instance().walletServer.clear();
    if (!bench_main::runBenchmarks(argc, argv)) {
        return 1;
    }
    if (g_floorMs > 0 && g_existingMs > 0) {
        std::printf(
            "launch on an existing save: %.1f ms; floor (open, key, read one row): %.1f ms; ratio %.2f "
            "(target 1.4 or less); first launch: %.1f ms, ratio %.2f (target 1.6 or less)\n",
            g_existingMs, g_floorMs, g_existingMs / g_floorMs, g_firstMs, g_firstMs / g_floorMs);
    }
    return 0;
}
