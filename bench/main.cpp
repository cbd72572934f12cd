// Runs the benchmarks, then prints each figure beside its goal.
#include <benchmark/benchmark.h>

#include "Goals.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::print_goals();
    return 0;
}
