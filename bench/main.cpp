// Runs the benchmarks, then lists every figure beside its budget. Exits with 1 if any went over.
#include <benchmark/benchmark.h>

#include "Budget.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return bench::PrintBudgets() ? 0 : 1;
}
