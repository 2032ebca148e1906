// The start of every benchmark that drives the program's windows: the
// application with every window registered, then the benchmarks.
#include "app/application.h"
#include "windows/all_windows.h"

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    App app(argc, argv);
    Windows::registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
