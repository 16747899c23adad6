// Frame cost of the game's screens: one director frame (scheduler, actions, frame hook, draw into
// an offscreen surface) of the city of a mid-game save, of the first map with the party walking
// to and fro under the fog, and of a five-wave battle, each against an empty scene drawn the same
// way in the same run. The city is also stepped without drawing. Each benchmark runs five times;
// the program prints the medians in milliseconds per frame and each screen's median as a
// multiple of the empty scene's, beside its target.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BattleRun.h"
#include "BenchMain.h"
#include "FiveWaveBattle.h"
#include "ShippedGame.h"
#include "city/CastleLoop.h"
#include "city/MainScene.h"
#include "engine/base/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "map/MapLayer.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

constexpr int kRepetitions = 5;
constexpr float kFrame = 1.0f / 60;

// Milliseconds per frame, one entry per repetition.
std::vector<double> g_emptyMs;
std::vector<double> g_cityMs;
std::vector<double> g_cityHeadlessMs;
std::vector<double> g_mapMs;
std::vector<double> g_battleMs;

// The first map's party walks between these points, clear of its objects and off the portal.
const engine::Vec2 kWalkEnds[] = {engine::Vec2(1100, 2748), engine::Vec2(1550, 2748)};

// The engine and the shipped content on a new save in a directory of its own.
class FreshGame {
public:
    explicit FreshGame(bool render)
        : directory_(bench_game::makeDirectory("brenmarch-frames-bench")),
          driver_(bench_game::startShippedGame(directory_, render)) {}
    ~FreshGame() {
        engine::Director::getInstance()->setFrameHook(nullptr);
        driver_.reset();
        resetCastleLoop();
        PlayData::destroyInstance();
        DBUtil::getInstance()->closeDB();
        std::error_code error;
        std::filesystem::remove_all(directory_, error);
    }
    FreshGame(const FreshGame&) = delete;
    FreshGame& operator=(const FreshGame&) = delete;

    engine::testing::Driver& driver() { return *driver_; }

private:
    std::string directory_;
    std::unique_ptr<engine::testing::Driver> driver_;
};

// Times the benchmark's iterations, each one `frame()`; records milliseconds per frame.
template <typename Frame>
void timeFrames(benchmark::State& state, std::vector<double>& msPerFrame, Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frame();
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    const double ms = state.iterations() == 0 ? 0 : spent.count() / static_cast<double>(state.iterations());
    msPerFrame.push_back(ms);
    state.counters["ms_per_frame"] = ms;
}

void stepDirector() {
    engine::Director::getInstance()->mainLoop(kFrame);
}

void BM_EmptySceneFrame(benchmark::State& state) {
    FreshGame game(true);
    game.driver().runScene(engine::Scene::create());
    timeFrames(state, g_emptyMs, stepDirector);
}

// A save with most of the city built; clouds, birds and badges settle into their loops first.
void cityFrames(benchmark::State& state, bool render, std::vector<double>& msPerFrame) {
    FreshGame game(render);
    PlayData* player = PlayData::data();
    for (int id : {2, 3, 4, 5, 7, 8, 9, 30, 31, 32, 33}) {
        if (!player->isBuildingBuilt(id)) {
            player->buildBuilding(id);
        }
    }
    engine::Director::getInstance()->setFrameHook(castleLoop);
    game.driver().runScene(MainScene::create());
    for (int i = 0; i < 120; ++i) {
        stepDirector();
    }
    timeFrames(state, msPerFrame, stepDirector);
}

void BM_CityFrame(benchmark::State& state) {
    cityFrames(state, true, g_cityMs);
}

void BM_CityFrameHeadless(benchmark::State& state) {
    cityFrames(state, false, g_cityHeadlessMs);
}

// The party marches with plenty of stamina and no encounter interrupts the walk.
void BM_MapFrameWalking(benchmark::State& state) {
    FreshGame game(true);
    engine::Settings::instance().setInt("showjuqing1", 1);  // no first-entry story
    PlayData* player = PlayData::data();
    player->setMacros(counter::kMaxStamina, 1000000);
    player->setMacros(counter::kStamina, 1000000);
    player->setMacros(counter::kEncounterFactor, 1);
    player->setMacros(counter::kPartyX, -1);
    player->setMacros(counter::kPartyY, -1);
    player->setMacros(counter::kLastMap, 1);
    game.driver().runScene(MapLayer::scene());
    game.driver().step();
    MapLayer* map = MapLayer::getMapLayer();
    if (map == nullptr) {
        state.SkipWithError("map 1 does not open");
        return;
    }
    int leg = 0;
    timeFrames(state, g_mapMs, [&] {
        if (!map->isWalking()) {
            map->selfMove(map->mapPointToScreen(kWalkEnds[leg++ % 2]));
        }
        stepDirector();
    });
}

// Frames of the first wave once its stacks are on the field, the save in memory where it can be.
void BM_BattleFrame(benchmark::State& state) {
    SimOptions options;
    options.draw = true;
    if (std::filesystem::is_directory("/dev/shm")) {
        options.saveRoot = "/dev/shm";
    }
    BattleSim sim(bench_game::fiveWaveSetup(), options);
    std::string error;
    if (!sim.start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 120 && sim.step(); ++i) {}
    bool running = true;
    timeFrames(state, g_battleMs, [&] { running = running && sim.step(); });
    if (!running) {
        state.SkipWithError("the battle ended while it was measured");
    }
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printAgainstEmpty(const char* what, const std::vector<double>& msPerFrame, double emptyMs, double target) {
    const double ms = median(msPerFrame);
    std::printf("%-44s %7.3f ms  %6.2f x the empty scene (target: at most %.0f)\n", what, ms,
                emptyMs > 0 ? ms / emptyMs : 0, target);
}

}  // namespace

BENCHMARK(BM_EmptySceneFrame)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CityFrame)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CityFrameHeadless)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrameWalking)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
// The first wave lasts long enough for this many frames after its start.
BENCHMARK(BM_BattleFrame)->Repetitions(kRepetitions)->Iterations(600)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    engine::Log::setEcho(false);
    if (!bench_main::runBenchmarks(argc, argv)) {
        return 1;
    }
    const double emptyMs = median(g_emptyMs);
    std::printf("medians of %d runs, drawn offscreen:\n", kRepetitions);
    std::printf("%-44s %7.3f ms\n", "empty scene", emptyMs);
    printAgainstEmpty("city", g_cityMs, emptyMs, 4);
    printAgainstEmpty("map, the party walking under the fog", g_mapMs, emptyMs, 5);
    printAgainstEmpty("battle, first wave", g_battleMs, emptyMs, 6);
    std::printf("%-44s %7.1f us\n", "city without drawing", 1000 * median(g_cityHeadlessMs));
    return 0;
}
