// The reading of the sample cell files and the assignment, the two steps of starting and of
// every paint of the channel map window.

#include "CellTableReader.h"
#include "ChannelAssignment.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_ReadCellTable(benchmark::State& state) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(TESSARA_EXAMPLES_DIR);
    CellTable table;
    for (auto _ : state) {
        std::vector<CellFileProblem> diagnostics = ReadCellTable(table);
        benchmark::DoNotOptimize(diagnostics.data());
        benchmark::DoNotOptimize(table.data());
    }
    std::filesystem::current_path(previous);
}
BENCHMARK(BM_ReadCellTable);

void BM_AssignChannels(benchmark::State& state) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(TESSARA_EXAMPLES_DIR);
    CellTable table;
    if (!ReadCellTable(table).empty())
        state.SkipWithError("the sample cell files do not read");
    std::filesystem::current_path(previous);
    for (auto _ : state) {
        AssignChannels(table);
        benchmark::DoNotOptimize(table.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AssignChannels);

} // namespace
