// Baseline figures the other benchmarks are read against: the process
// generator and MulDiv sit in the inner loops of the transitions.

#include "platform/rtl.h"

#include <benchmark/benchmark.h>

static void BM_RandomBelow(benchmark::State& state) {
    rtl::RandomGenerator generator{12345};
    for (auto _ : state) benchmark::DoNotOptimize(generator.below(1000));
}
BENCHMARK(BM_RandomBelow);

static void BM_MulDiv(benchmark::State& state) {
    int a = 1;
    for (auto _ : state) benchmark::DoNotOptimize(a = rtl::mulDiv(a + 7, 1920, 100) & 0xFFFF);
}
BENCHMARK(BM_MulDiv);

BENCHMARK_MAIN();
