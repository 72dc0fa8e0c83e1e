// Runs the benchmarks, then lists every figure beside its budget. Exits with 1 if any went over.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

#include "Budget.h"
#include "Launch.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view{argv[1]} == bench::kLaunchArgument) return bench::LaunchTheGame(argv[2]);
  // Software drawing spreads over every core it finds: the budgets are for a machine of eight.
  setenv("LP_NUM_THREADS", "8", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return bench::PrintBudgets() ? 0 : 1;
}
