// What the school may cost a player's machine, and the tally of how the benchmarks kept to it.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// Puts `value` beside its `limit` among the benchmark's counters, and notes whether it kept within it.
// Both are in the same `unit`, which ends the counters' names.
void Report(benchmark::State& state, const std::string& what, double value, double limit,
            const std::string& unit);

// One line for each figure reported so far, with its budget; false if any went over.
bool PrintBudgets();

}  // namespace bench
