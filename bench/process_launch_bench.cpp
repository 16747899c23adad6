// Launch cost as whole processes, against the floor program (bench/floor/save_floor: open the
// save, key it, read one row, nothing else linked):
//   - a first launch: `brenmarch --headless --frames 1` on an empty writable directory;
//   - a launch on an existing save, the same command again;
//   - the floor on that save.
// Offline (no servers). Prints the medians and each launch's ratio to the floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchDirectory.h"
#include "BenchMain.h"

extern char** environ;

namespace {

const std::string kGame = std::string(BRENMARCH_BINARY_DIR) + "/host/desktop/brenmarch";
const std::string kFloor = std::string(BRENMARCH_BINARY_DIR) + "/bench/save_floor";

double g_firstMs = 0;
double g_existingMs = 0;
double g_floorMs = 0;

// Runs the program to its end, its output dropped; milliseconds, or a negative number when it
// failed.
double runMs(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = -1;
    const bool spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    if (spawned) waitpid(child, &status, 0);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    posix_spawn_file_actions_destroy(&actions);
    return spawned && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? spent.count() : -1;
}

std::vector<std::string> launch(const std::string& dir) {
    return {kGame, "--headless", "--frames", "1", "--server", "", "--wallet-server", "", "--writable-dir", dir};
}

double median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Times `command(dir)` per iteration; `fresh` gives every run a new empty directory.
void timeRuns(benchmark::State& state, double& result, bool fresh,
              std::vector<std::string> (*command)(const std::string&)) {
    const std::string dir = bench_game::makeDirectory("brenmarch-process-launch");
    if (!fresh && runMs(launch(dir)) < 0) {
        state.SkipWithError("the first launch failed");
        return;
    }
    std::vector<double> samples;
    for (auto _ : state) {
        const std::string runDir = fresh ? bench_game::makeDirectory("brenmarch-process-first") : dir;
        const double ms = runMs(command(runDir));
        if (fresh) std::filesystem::remove_all(runDir);
        if (ms < 0) {
            state.SkipWithError("the program failed");
            break;
        }
        samples.push_back(ms);
    }
    std::filesystem::remove_all(dir);
    result = median(samples);
    state.counters["median_ms"] = result;
}

void BM_ProcessFloor(benchmark::State& state) {
    timeRuns(state, g_floorMs, false, [](const std::string& dir) { return std::vector<std::string>{kFloor, dir}; });
}

void BM_ProcessLaunchOnExistingSave(benchmark::State& state) {
    timeRuns(state, g_existingMs, false, launch);
}

void BM_ProcessFirstLaunch(benchmark::State& state) {
    timeRuns(state, g_firstMs, true, launch);
}

BENCHMARK(BM_ProcessFloor)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProcessLaunchOnExistingSave)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProcessFirstLaunch)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench_main::runBenchmarks(argc, argv)) {
        return 1;
    }
    if (g_floorMs > 0 && g_existingMs > 0 && g_firstMs > 0) {
        std::printf(
            "whole processes: launch on an existing save %.1f ms, first launch %.1f ms, floor (open, key, read "
            "one row) %.1f ms; ratios %.2f (target 1.4 or less) and %.2f (target 1.6 or less)\n",
            g_existingMs, g_firstMs, g_floorMs, g_existingMs / g_floorMs, g_firstMs / g_floorMs);
    }
    return 0;
}
