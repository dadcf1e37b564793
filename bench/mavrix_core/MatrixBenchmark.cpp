#include "DemonstrationTexts.h"
#include "MatrixOperations.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MatrixProduct(benchmark::State& state) {
    Matrix3 a, b, result;
    FillInputMatrices(a, b);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&a);
        MatrixProduct(result, a, b);
        benchmark::DoNotOptimize(&result);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MatrixProduct);

// The inverse reduces its input, so each iteration inverts a fresh copy; the copy is timed too.
void BM_MatrixInverse(benchmark::State& state) {
    Matrix3 a, b, result;
    FillInputMatrices(a, b);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&b);
        Matrix3 input = b;
        MatrixInverse(result, input);
        benchmark::DoNotOptimize(&result);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MatrixInverse);

} // namespace
