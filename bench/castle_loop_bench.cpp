// The economy tick's cost per second of game time in the city: 60 frames of 1/60 s (the director
// frame, with castleLoop as its hook, so one per-second pass and its payouts), side by side with
// the same frames without the hook. A city with all seven workshops staffed and three owned
// resource points, on a fresh save in a temporary directory, read from the fixture tables
// (<build>/tests/fixtures, built with the tests). Prints the medians and the slowest seconds (the
// ones with payouts), against the 16.7 ms budget of the frame that runs the pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "BenchDirectory.h"
#include "city/CastleLoop.h"
#include "data/DataConfigMgr.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/FileService.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/NetTime.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/UiTags.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerSecond = 60;

engine::ManualClock g_clock(1700000000);
struct Figures {
    double p50 = 0;
    double max = 0;
};
Figures g_withTick;
Figures g_withoutTick;

// The city, once per process; false (with the reason) when the fixture tables are missing.
bool prepareCity(std::string& why) {
    static int state = 0;  // 0 not tried, 1 ready, -1 failed
    static std::string failure;
    if (state != 0) {
        why = failure;
        return state == 1;
    }
    state = -1;
    const std::string fixtures = std::string(BRENMARCH_BINARY_DIR) + "/tests/fixtures";
    engine::FileService::instance().setSearchPaths({fixtures});
    if (DataConfigMgr::GetInstance()->ReLoad() != 1) {
        failure = "no fixture tables at " + fixtures + "/data/bin; build the tests first";
        why = failure;
        return false;
    }
    engine::FileService::instance().setWritablePath(bench_game::makeDirectory("brenmarch-tick-bench"));
    engine::Settings::instance().reload();
    engine::Clock::install(&g_clock);
    PlayData* player = PlayData::data();
    NetTime::getIns()->checkMachineTime();
    player->setMacros(counter::kNextDailyReset, 1700000000 + 100 * 86400);  // no daily reset during the run
    for (int workshop = 11; workshop <= 17; ++workshop) {
        player->setItemCount(itemtype::kBuildingLevel, workshop, 1);
        player->setItemCount(itemtype::kWorkers, workshop, 5);
    }
    DBUtil* db = DBUtil::getInstance();
    for (int seq = 1; seq <= 3; ++seq) {
        db->insertData("insert into ziyuandian(seq, id, isowning, owntime) values(?, ?, 1, ?)", {seq, seq, 1700000000});
    }
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* city = engine::Scene::create();
    city->setTag(kMainSceneTag);
    director->runWithScene(city);
    director->mainLoop(0);
    PlayData::data()->startGameLoop();
    state = 1;
    return true;
}

// One second of game time per iteration; the median and the slowest second in microseconds.
Figures runSeconds(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            g_clock.advance(kFrame);
            director->mainLoop(kFrame);
        }
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    Figures figures;
    if (!samples.empty()) {
        std::sort(samples.begin(), samples.end());
        figures.p50 = samples[samples.size() / 2];
        figures.max = samples.back();
    }
    state.counters["p50_us"] = figures.p50;
    state.counters["max_us"] = figures.max;
    return figures;
}

void BM_CitySecondWithTick(benchmark::State& state) {
    std::string why;
    if (!prepareCity(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    engine::Director::getInstance()->setFrameHook(castleLoop);
    g_withTick = runSeconds(state);
}

void BM_CitySecondWithoutTick(benchmark::State& state) {
    std::string why;
    if (!prepareCity(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    engine::Director::getInstance()->setFrameHook(nullptr);
    g_withoutTick = runSeconds(state);
}

BENCHMARK(BM_CitySecondWithoutTick)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CitySecondWithTick)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEcho(false);
    if (!bench_main::runBenchmarks(argc, argv)) {
        return 1;
    }
    if (g_withTick.p50 > 0 && g_withoutTick.p50 > 0) {
        // The pass runs inside one frame: its slowest second is what that frame pays on top.
        std::printf(
            "economy tick per game second: p50 %.1f us with, %.1f us without (%.2fx); "
            "slowest second %.1f us with, %.1f us without: %.1f %% of a 16.7 ms frame\n",
            g_withTick.p50, g_withoutTick.p50, g_withTick.p50 / g_withoutTick.p50, g_withTick.max, g_withoutTick.max,
            (g_withTick.max - g_withoutTick.max) / 16667.0 * 100);
    }
    engine::Director::getInstance()->reset();
    engine::Clock::install(nullptr);
    return 0;
}
