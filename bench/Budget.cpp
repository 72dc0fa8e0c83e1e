/*
 * Keeps one tally of measured figures and their limits for the whole process: each Report puts a
 * figure among its benchmark's counters and adds it to the tally, which PrintBudgets later reads,
 * so only figures reported before that call are printed.
 */
#include "Budget.h"

#include <fmt/format.h>

#include <iostream>
#include <vector>

namespace bench {
namespace {

struct Figure {
  std::string what;
  double value;
  double limit;
  std::string unit;
};

std::vector<Figure>& Figures() {
  static std::vector<Figure> figures;
  return figures;
}

}  // namespace

void Report(benchmark::State& state, const std::string& what, double value, double limit,
            const std::string& unit) {
  const std::string budget = "_budget_";
  state.counters[what + "_" + unit] = value;
  state.counters[what + budget + unit] = limit;
  Figures().push_back({what, value, limit, unit});
  // The label covers every figure of this run, which are the counters that have a budget beside them.
  std::string over;
  // The counter "launch_worst_budget_s" splits at 12 into "launch_worst" and "s", which lead back
  // to the counter "launch_worst_s" with the measured value.
  for (const auto& [name, counter] : state.counters) {
    const auto at = name.find(budget);
    if (at == std::string::npos) continue;
    const std::string figure = name.substr(0, at);
    if (state.counters.at(figure + "_" + name.substr(at + budget.size())).value > counter.value)
      over += " " + figure;
  }
  state.SetLabel(over.empty() ? "within budget" : "over budget:" + over);
}

bool PrintBudgets() {
  bool kept = true;
  std::cout << "\nBudgets\n";
  for (const Figure& figure : Figures()) {
    // A figure equal to its limit is within it, which agrees with the strict comparison behind the
    // label.
    const bool within = figure.value <= figure.limit;
    kept = kept && within;
    std::cout << fmt::format("  {:<8} {:<24} {:>10.3f} {:<10} of {:>8.3f}  {}\n", within ? "ok" : "OVER",
                             figure.what, figure.value, figure.unit, figure.limit,
                             within ? "" : "<- over budget");
  }
  return kept;
}

}  // namespace bench
