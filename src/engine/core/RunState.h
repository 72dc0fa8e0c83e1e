#pragma once

#include <functional>
#include <vector>

namespace engine {

// Marks statics that last for one run of the app. Each new Engine puts them back to their first values, so
// a restart within one process is as clean as a real one. Declare it once, in the owner's source file:
//
//   const RunState kRunState{Prompt::_promptFloat, Prompt::_promptBool};
class RunState {
 public:
  template <class... Values>
  explicit RunState(Values&... values) {
    (Remember([&values, first = values] { values = first; }), ...);
  }

  // Puts only these values back.
  void Reset() const;
  static void ResetAll();

 private:
  void Remember(std::function<void()> reset);

  std::vector<std::function<void()>> _resets;
};

}  // namespace engine
