// What every benchmark program's main does before printing its figures: Google Benchmark's
// flags, then the benchmarks they select.
#pragma once

#include <benchmark/benchmark.h>

namespace bench_main {

// False on an argument Google Benchmark does not know (it has said so).
inline bool runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return false;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}

}  // namespace bench_main
