// Cost of a fog reveal on the world map: one reveal that opens new cells, with its save write and
// without it (a map whose fog is not stored). Prints microseconds per reveal. The map's frame is
// measured by game_frames_bench.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchMain.h"
#include "ShippedGame.h"
#include "engine/io/Settings.h"
#include "map/CloudScene.h"
#include "map/MapLayer.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

double g_revealStoredUs = 0;
double g_revealUnstoredUs = 0;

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

// 900 reveals fit the fog map's grid of new places.
BENCHMARK(BM_FogRevealStored)->Iterations(900)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FogRevealUnstored)->Iterations(900)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (!bench_main::runBenchmarks(argc, argv)) {
        return 1;
    }
    std::printf("one fog reveal of new cells with its save write: %.1f us; without storing: %.1f us\n",
                g_revealStoredUs, g_revealUnstoredUs);
    return 0;
}
