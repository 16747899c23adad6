// Cost of the world map: one director frame (scheduler, actions, the 10 Hz step check with its
// fog reveal and stamina write, the camera follow, draw into an offscreen surface) of the first
// map with the party walking to and fro under the fog, against an empty scene drawn the same way;
// and the cost of one fog reveal that opens new cells, with its save write and without it (a map
// whose fog is not stored). Prints milliseconds per frame and microseconds per reveal.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchMain.h"
#include "ShippedGame.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "map/CloudScene.h"
#include "map/MapLayer.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

double g_emptyMs = 0;
double g_mapMs = 0;
double g_revealStoredUs = 0;
double g_revealUnstoredUs = 0;

// The first map's party walks between these points, clear of its objects and off the portal.
const engine::Vec2 kWalkEnds[] = {engine::Vec2(1100, 2748), engine::Vec2(1550, 2748)};

std::string freshDirectory() {
    return bench_game::makeDirectory("brenmarch-map-bench");
}

// The engine, the shipped content and a new save whose party marches with plenty of stamina.
std::unique_ptr<engine::testing::Driver> startEngine(const std::string& directory) {
    auto driver = bench_game::startShippedGame(directory, true);
    engine::Settings::instance().setInt("showjuqing1", 1);  // no first-entry story
    PlayData* player = PlayData::data();
    player->setMacros(counter::kMaxStamina, 1000000);
    player->setMacros(counter::kStamina, 1000000);
    player->setMacros(counter::kEncounterFactor, 1);  // no encounter interrupts the walk
    player->setMacros(counter::kPartyX, -1);
    player->setMacros(counter::kPartyY, -1);
    return driver;
}

void stopEngine(std::unique_ptr<engine::testing::Driver>& driver, const std::string& directory) {
    driver.reset();
    PlayData::destroyInstance();
    DBUtil::getInstance()->closeDB();
    std::error_code error;
    std::filesystem::remove_all(directory, error);
}

MapLayer* openMap(engine::testing::Driver& driver, int id) {
    PlayData::data()->setMacros(counter::kLastMap, id);
    driver.runScene(MapLayer::scene());
    driver.step();
    return MapLayer::getMapLayer();
}

void BM_EmptySceneFrame(benchmark::State& state) {
    const std::string directory = freshDirectory();
    auto driver = startEngine(directory);
    driver->runScene(engine::Scene::create());
    engine::Director* director = engine::Director::getInstance();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    g_emptyMs = state.iterations() == 0 ? 0 : spent.count() / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = g_emptyMs;
    stopEngine(driver, directory);
}

void BM_MapFrameWalking(benchmark::State& state) {
    const std::string directory = freshDirectory();
    auto driver = startEngine(directory);
    MapLayer* map = openMap(*driver, 1);
    if (map == nullptr) {
        state.SkipWithError("map 1 does not open");
        stopEngine(driver, directory);
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    int leg = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!map->isWalking()) {
            map->selfMove(map->mapPointToScreen(kWalkEnds[leg++ % 2]));
        }
        director->mainLoop(1.0f / 60);
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    g_mapMs = state.iterations() == 0 ? 0 : spent.count() / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = g_mapMs;
    state.counters["fog_open"] = static_cast<double>(map->getCloud()->openCount());
    stopEngine(driver, directory);
}

// One reveal at a new place each time: a grid of points three cells apart, so that each opens
// nine new cells.
void revealNewCells(benchmark::State& state, int mapId, double& usPerReveal) {
    const std::string directory = freshDirectory();
    auto driver = startEngine(directory);
    MapLayer* map = openMap(*driver, mapId);
    if (map == nullptr) {
        state.SkipWithError("the map does not open");
        stopEngine(driver, directory);
        return;
    }
    CloudScene* fog = map->getCloud();
    int index = 0;
    size_t opened = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const int column = 1 + 3 * (index % 30);
        const int row = 1 + 3 * (index / 30);
        ++index;
        opened += fog->setMapOpen(engine::Vec2(column * 128.0f + 64, row * 128.0f + 64)).size();
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    usPerReveal = state.iterations() == 0 ? 0 : spent.count() / static_cast<double>(state.iterations());
    state.counters["us_per_reveal"] = usPerReveal;
    state.counters["cells_per_reveal"] =
        state.iterations() == 0 ? 0 : static_cast<double>(opened) / static_cast<double>(state.iterations());
    stopEngine(driver, directory);
}

void BM_FogRevealStored(benchmark::State& state) {
    revealNewCells(state, 1, g_revealStoredUs);
}

void BM_FogRevealUnstored(benchmark::State& state) {
    revealNewCells(state, 24, g_revealUnstoredUs);
}

}  // namespace

BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrameWalking)->Unit(benchmark::kMillisecond);
// 900 reveals fit the fog map's grid of new places.
BENCHMARK(BM_FogRevealStored)->Iterations(900)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FogRevealUnstored)->Iterations(900)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (!bench_main::runBenchmarks(argc, argv)) {
        return 1;
    }
    std::printf("map frame, party walking under the fog (update and draw, offscreen): %.3f ms; empty scene: %.3f ms\n",
                g_mapMs, g_emptyMs);
    if (g_emptyMs > 0) {
        std::printf("map frame / empty frame: %.2f\n", g_mapMs / g_emptyMs);
    }
    std::printf("one fog reveal of new cells with its save write: %.1f us; without storing: %.1f us\n",
                g_revealStoredUs, g_revealUnstoredUs);
    return 0;
}
