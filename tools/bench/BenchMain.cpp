/*
 * Runs the benchmarks the command line selects, then prints the base ratios; an unrecognised
 * argument exits with 1 first.
 */
#include <benchmark/benchmark.h>

namespace Bench {
void PrintBaseRatios();
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bench::PrintBaseRatios();
    return 0;
}
