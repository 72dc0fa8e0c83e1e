#include "Budget.h"

#include <fmt/format.h>

#include <iostream>
#include <vector>

namespace bench {
namespace {

struct Figure {
  // The run that reported it.
  const benchmark::State* state;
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
  state.counters[what + "_" + unit] = value;
  state.counters[what + "_budget_" + unit] = limit;
  Figures().push_back({&state, what, value, limit, unit});
  std::string label;
  for (const Figure& figure : Figures()) {
    if (figure.state == &state && figure.value > figure.limit) label += " over budget: " + figure.what;
  }
  state.SetLabel(label.empty() ? "within budget" : label.substr(1));
}

bool PrintBudgets() {
  bool kept = true;
  std::cout << "\nBudgets\n";
  for (const Figure& figure : Figures()) {
    const bool within = figure.value <= figure.limit;
    kept = kept && within;
    std::cout << fmt::format("  {:<8} {:<24} {:>10.3f} {:<10} of {:>8.3f}  {}\n", within ? "ok" : "OVER",
                             figure.what, figure.value, figure.unit, figure.limit,
                             within ? "" : "<- over budget");
  }
  return kept;
}

}  // namespace bench
