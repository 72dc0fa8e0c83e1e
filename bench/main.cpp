// Runs the benchmarks, then lists every figure beside its budget. Exits with 1 if any went over.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Budget.h"
#include "FreshRun.h"

int main(int argc, char** argv) {
  // Software drawing spreads over every core it finds: the budgets are for a machine of eight.
  setenv("LP_NUM_THREADS", "8", 0);
  if (argc == 3) {
    if (const auto code = bench::RunFreshPart(argv[1], argv[2])) return *code;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return bench::PrintBudgets() ? 0 : 1;
}
