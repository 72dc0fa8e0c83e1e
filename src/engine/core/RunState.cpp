/*
 * Files each reset in its own RunState and in one shared list.
 */
#include "engine/core/RunState.h"

#include <vector>

namespace engine {
namespace {

// Built on first use, so statics of other source files can register in whatever order they are
// initialized.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void RunState::Remember(std::function<void()> reset) {
  _resets.push_back(reset);
  Resets().push_back(std::move(reset));
}

void RunState::Reset() const {
  for (const auto& reset : _resets) reset();
}

void RunState::ResetAll() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace engine
