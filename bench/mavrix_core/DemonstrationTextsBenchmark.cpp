/*
 * Times one complete build of the demonstration texts per iteration and reports it in
 * microseconds.
 */
#include "DemonstrationTexts.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildDemonstrationTexts(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildDemonstrationTexts());
    }
}
BENCHMARK(BM_BuildDemonstrationTexts)->Unit(benchmark::kMicrosecond);

} // namespace
