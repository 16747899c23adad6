// The battle's speed: a five-wave battle of 10 party stacks against 8 enemy stacks a wave, with
// six heroes casting, run through battlesim's harness on the shipped content.
//
// Headless: game seconds simulated per wall second (the target is 2000 or more), frames stepped
// as fast as the machine allows with nothing drawn, the save in a memory-backed directory
// (/dev/shm) so that the battle is measured, not the disk. HeadlessDiskSave: the same with the
// save on the temporary directory, every soldier-stock write synced to the disk as in play.
// Drawn: the same battle rendered offscreen every frame; the wall time of one frame (the target is
// half the 16.7 ms budget).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BattleRun.h"
#include "battle/FightLayer.h"
#include "engine/base/Log.h"

namespace {

BattleSetup fiveWaveSetup() {
    BattleSetup setup;
    setup.seed = 17;
    setup.map = 18;
    for (int k = 1; k <= 10; ++k) {
        setup.soldiers.push_back(EnemyInfo{5000 + k, 400, 1});
    }
    for (int wave = 0; wave < 5; ++wave) {
        std::vector<EnemyInfo> groups;
        for (int g = 0; g < 8; ++g) {
            groups.push_back(EnemyInfo{1 + (wave * 8 + g) % 20, 60 + 10 * wave, 1});
        }
        setup.waves.push_back(groups);
    }
    const int skills[6][3] = {{1, 4, 0}, {2, 5, 0}, {3, 6, 0}, {9, 10, 0}, {11, 13, 0}, {14, 16, 17}};
    for (int p = 1; p <= 6; ++p) {
        SetupHero hero;
        hero.position = p;
        hero.templateId = p;
        hero.grade = 1 + p % 5;
        hero.star = 1 + p % 3;
        hero.attributes = {0, 20, 50, 20, 10, 0, 10, 10, 0, 5};
        hero.skills = {skills[p - 1][0], skills[p - 1][1], skills[p - 1][2], 0, 0};
        setup.heroes.push_back(hero);
    }
    return setup;
}

struct Measured {
    double wallSeconds = 0;
    double gameSeconds = 0;
    long long frames = 0;
    int waves = 0;
};

constexpr const char* kMemoryDirectory = "/dev/shm";

Measured runBattle(bool draw, bool diskSave) {
    SimOptions options;
    options.draw = draw;
    if (!diskSave && std::filesystem::is_directory(kMemoryDirectory)) {
        options.saveRoot = kMemoryDirectory;
    }
    BattleSim sim(fiveWaveSetup(), options);
    std::string error;
    Measured measured;
    if (!sim.start(error)) {
        std::fprintf(stderr, "battle_bench: %s\n", error.c_str());
        return measured;
    }
    auto begin = std::chrono::steady_clock::now();
    while (sim.step() && sim.frames() < options.maxFrames) {}
    measured.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    measured.gameSeconds = double(sim.fight()->core().getBattleMillis()) / 1000.0;
    measured.frames = sim.frames();
    measured.waves = sim.fight()->core().getCurrentWave() + 1;
    return measured;
}

void battleHeadless(benchmark::State& state, bool diskSave) {
    engine::Log::setEcho(false);
    Measured total;
    for (auto _ : state) {
        Measured run = runBattle(false, diskSave);
        state.SetIterationTime(run.wallSeconds);
        total.wallSeconds += run.wallSeconds;
        total.gameSeconds += run.gameSeconds;
        total.frames += run.frames;
        total.waves = run.waves;
    }
    state.counters["waves_fought"] = total.waves;
    state.counters["game_s_per_wall_s"] = total.wallSeconds > 0 ? total.gameSeconds / total.wallSeconds : 0;
    state.counters["game_s"] = total.gameSeconds / double(state.iterations());
    state.counters["frames"] = double(total.frames) / double(state.iterations());
}
void BM_BattleHeadless(benchmark::State& state) {
    battleHeadless(state, false);
}
BENCHMARK(BM_BattleHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BattleHeadlessDiskSave(benchmark::State& state) {
    battleHeadless(state, true);
}
BENCHMARK(BM_BattleHeadlessDiskSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BattleDrawnFrame(benchmark::State& state) {
    engine::Log::setEcho(false);
    Measured total;
    for (auto _ : state) {
        Measured run = runBattle(true, false);
        state.SetIterationTime(run.frames > 0 ? run.wallSeconds / double(run.frames) : 0);
        total.wallSeconds += run.wallSeconds;
        total.frames += run.frames;
    }
    state.counters["ms_per_drawn_frame"] = total.frames > 0 ? 1000.0 * total.wallSeconds / double(total.frames) : 0;
}
BENCHMARK(BM_BattleDrawnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
