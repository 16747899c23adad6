// The battle's speed: a five-wave battle of 10 party stacks against 8 enemy stacks a wave, with
// six heroes casting, on the shipped content; game seconds simulated per wall second, frames
// stepped as fast as the machine allows.
//
// Core: the battle's rules alone (BattleCore, as battlesim runs them), nothing drawn and no save.
// Process: battlesim as a whole process on the same battle, start-up included (the binary of
// the environment variable BATTLESIM when set, to compare another build). ScreenHeadless: the
// battle screen (FightLayer) without drawing, the save in a memory-backed directory (/dev/shm);
// ScreenHeadlessDiskSave: the same with the save on the temporary directory, each wave's soldier
// stocks synced to the disk as in play. Drawn: the screen rendered offscreen every frame; the wall
// time of one frame (the target is half the 16.7 ms budget).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AssetRoots.h"
#include "BattleRun.h"
#include "CoreRun.h"
#include "FiveWaveBattle.h"
#include "battle/FightLayer.h"
#include "engine/base/Log.h"

namespace {

// The setup as battlesim reads it.
std::string setupJson(const BattleSetup& setup) {
    auto groups = [](const std::vector<EnemyInfo>& list) {
        std::string text = "[";
        for (const EnemyInfo& group : list) {
            text += (text.size() > 1 ? ", " : "") + std::string("{\"troop\": ") + std::to_string(group.troop) +
                    ", \"count\": " + std::to_string(group.count) + "}";
        }
        return text + "]";
    };
    std::string json = "{\"seed\": " + std::to_string(setup.seed) + ", \"map\": " + std::to_string(setup.map) +
                       ",\n \"soldiers\": " + groups(setup.soldiers) + ",\n \"waves\": [";
    for (size_t w = 0; w < setup.waves.size(); ++w) {
        json += (w > 0 ? ", " : "") + groups(setup.waves[w]);
    }
    json += "],\n \"heroes\": [";
    static constexpr const char* kNames[] = {"hit",        "dodge", "health",   "resistance", "damage",
                                             "leadership", "luck",  "critical", "heal",       "speed"};
    for (size_t h = 0; h < setup.heroes.size(); ++h) {
        const SetupHero& hero = setup.heroes[h];
        json += (h > 0 ? ",\n  " : "") + std::string("{\"position\": ") + std::to_string(hero.position) +
                ", \"template\": " + std::to_string(hero.templateId) + ", \"grade\": " + std::to_string(hero.grade) +
                ", \"star\": " + std::to_string(hero.star) + ", \"attributes\": {";
        for (size_t a = 0; a < hero.attributes.size(); ++a) {
            json += (a > 0 ? ", " : "") + std::string("\"") + kNames[a] + "\": " + std::to_string(hero.attributes[a]);
        }
        json += "}, \"skills\": [";
        for (size_t k = 0; k < hero.skills.size(); ++k) {
            json += (k > 0 ? ", " : "") + std::to_string(hero.skills[k]);
        }
        json += "]}";
    }
    return json + "]}\n";
}

struct Measured {
    double wallSeconds = 0;
    double gameSeconds = 0;
    long long frames = 0;
    int waves = 0;
};

constexpr const char* kMemoryDirectory = "/dev/shm";

// Starts the battle and steps it to its end (BattleSim on the screen, or CoreBattle alone).
template <typename Battle>
Measured measure(Battle& battle, int maxFrames, const BattleCore& (*coreOf)(const Battle&)) {
    std::string error;
    Measured measured;
    if (!battle.start(error)) {
        std::fprintf(stderr, "battle_bench: %s\n", error.c_str());
        return measured;
    }
    auto begin = std::chrono::steady_clock::now();
    while (battle.step() && battle.frames() < maxFrames) {}
    measured.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    measured.gameSeconds = double(coreOf(battle).getBattleMillis()) / 1000.0;
    measured.frames = battle.frames();
    measured.waves = coreOf(battle).getCurrentWave() + 1;
    return measured;
}

Measured runBattle(bool draw, bool diskSave) {
    SimOptions options;
    options.draw = draw;
    if (!diskSave && std::filesystem::is_directory(kMemoryDirectory)) {
        options.saveRoot = kMemoryDirectory;
    }
    BattleSim sim(bench_game::fiveWaveSetup(), options);
    return measure<BattleSim>(sim, options.maxFrames,
                              [](const BattleSim& run) -> const BattleCore& { return run.fight()->core(); });
}

// The battle on the core alone, as battlesim runs it.
Measured runCore() {
    CoreOptions options;
    options.searchPaths = {builtResources(), sourceResources()};
    CoreBattle battle(bench_game::fiveWaveSetup(), options);
    return measure<CoreBattle>(battle, options.maxFrames,
                               [](const CoreBattle& run) -> const BattleCore& { return run.core(); });
}

void BM_BattleCore(benchmark::State& state) {
    engine::Log::setEcho(false);
    Measured total;
    for (auto _ : state) {
        Measured run = runCore();
        state.SetIterationTime(run.wallSeconds);
        total.wallSeconds += run.wallSeconds;
        total.gameSeconds += run.gameSeconds;
        total.waves = run.waves;
    }
    state.counters["waves_fought"] = total.waves;
    state.counters["game_s_per_wall_s"] = total.wallSeconds > 0 ? total.gameSeconds / total.wallSeconds : 0;
    state.counters["game_s"] = total.gameSeconds / double(state.iterations());
}
BENCHMARK(BM_BattleCore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Wall seconds of one run of a program to its end (exit status 0); negative when it fails.
double runProcess(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The floor of a whole process: an empty program started and waited for.
void BM_EmptyProcess(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = runProcess({"/bin/true"});
        if (seconds < 0) {
            state.SkipWithError("cannot run /bin/true");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_EmptyProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// battlesim as a whole process on the setup file, its log thrown away; the game seconds are the
// core's (the battle is the same).
void BM_BattlesimProcess(benchmark::State& state) {
    engine::Log::setEcho(false);
    const char* chosen = std::getenv("BATTLESIM");
    const std::string program = chosen != nullptr ? chosen : BRENMARCH_BINARY_DIR "/tools/battlesim/battlesim";
    const std::string setupFile = (std::filesystem::temp_directory_path() / "battle_bench_five_waves.json").string();
    std::ofstream(setupFile) << setupJson(bench_game::fiveWaveSetup());
    const double gameSeconds = runCore().gameSeconds;
    double wallSeconds = 0;
    for (auto _ : state) {
        const double seconds = runProcess({program, "--setup", setupFile, "--log", "/dev/null"});
        if (seconds < 0) {
            state.SkipWithError(("cannot run " + program).c_str());
            break;
        }
        state.SetIterationTime(seconds);
        wallSeconds += seconds;
    }
    std::filesystem::remove(setupFile);
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds * double(state.iterations()) / wallSeconds : 0;
}
BENCHMARK(BM_BattlesimProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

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
void BM_BattleScreenHeadless(benchmark::State& state) {
    battleHeadless(state, false);
}
BENCHMARK(BM_BattleScreenHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BattleScreenHeadlessDiskSave(benchmark::State& state) {
    battleHeadless(state, true);
}
BENCHMARK(BM_BattleScreenHeadlessDiskSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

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
