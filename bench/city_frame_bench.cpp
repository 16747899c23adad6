// Frame cost of the city screen: one director frame (scheduler, actions, frame hook, draw into
// an offscreen surface) with the city of a mid-game save, against an empty scene drawn the same
// way. The city is also stepped without drawing. Prints milliseconds per frame and the ratio of
// the city frame to the empty frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchMain.h"
#include "ShippedGame.h"
#include "city/CastleLoop.h"
#include "city/MainScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"

namespace {

double g_emptyMs = 0;
double g_cityMs = 0;
double g_cityHeadlessMs = 0;

const std::string& benchDirectory() {
    static const std::string directory = bench_game::makeDirectory("brenmarch-city-bench");
    return directory;
}

// The engine, the shipped content and a save with most of the city built.
std::unique_ptr<engine::testing::Driver> startEngine(bool render) {
    auto driver = bench_game::startShippedGame(benchDirectory(), render);
    PlayData* player = PlayData::data();
    for (int id : {2, 3, 4, 5, 7, 8, 9, 30, 31, 32, 33}) {
        if (!player->isBuildingBuilt(id)) {
            player->buildBuilding(id);
        }
    }
    return driver;
}

void stopEngine(std::unique_ptr<engine::testing::Driver>& driver) {
    engine::Director::getInstance()->setFrameHook(nullptr);
    driver.reset();
    resetCastleLoop();
    PlayData::destroyInstance();
    DBUtil::getInstance()->closeDB();
}

// Steps frames of 1/60 s; `msPerFrame` gets the mean wall time of one frame.
void runFrames(benchmark::State& state, double& msPerFrame) {
    engine::Director* director = engine::Director::getInstance();
    // Clouds, birds and badges settle into their loops first.
    for (int i = 0; i < 120; ++i) {
        director->mainLoop(1.0f / 60);
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    msPerFrame = state.iterations() == 0 ? 0 : spent.count() / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = msPerFrame;
}

void BM_EmptySceneFrame(benchmark::State& state) {
    auto driver = startEngine(true);
    driver->runScene(engine::Scene::create());
    runFrames(state, g_emptyMs);
    stopEngine(driver);
}

void BM_CityFrame(benchmark::State& state) {
    auto driver = startEngine(true);
    engine::Director::getInstance()->setFrameHook(castleLoop);
    driver->runScene(MainScene::create());
    runFrames(state, g_cityMs);
    stopEngine(driver);
}

void BM_CityFrameHeadless(benchmark::State& state) {
    auto driver = startEngine(false);
    engine::Director::getInstance()->setFrameHook(castleLoop);
    driver->runScene(MainScene::create());
    runFrames(state, g_cityHeadlessMs);
    stopEngine(driver);
}

}  // namespace

BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CityFrameHeadless)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (!bench_main::runBenchmarks(argc, argv)) {
        return 1;
    }
    std::printf("city frame (update and draw, offscreen): %.3f ms; without drawing: %.3f ms; empty scene: %.3f ms\n",
                g_cityMs, g_cityHeadlessMs, g_emptyMs);
    if (g_emptyMs > 0) {
        std::printf("city frame / empty frame: %.2f\n", g_cityMs / g_emptyMs);
    }
    std::error_code error;
    std::filesystem::remove_all(benchDirectory(), error);
    return 0;
}
