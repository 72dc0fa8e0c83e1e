#pragma once

#include <functional>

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

  static void ResetAll();

 private:
  static void Remember(std::function<void()> reset);
};

}  // namespace engine
