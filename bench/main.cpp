// Runs the benchmarks, then prints each figure beside its goal and the load average.
#include <benchmark/benchmark.h>

#include <string>

#include "Goals.h"
#include "WindowTour.h"

int main(int argc, char** argv) {
    // The window runs start the bench again in a process of their own.
    if (argc == 4 && std::string(argv[1]) == "--window-child")
        return bench::window_child_main(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::print_goals();
    return 0;
}
