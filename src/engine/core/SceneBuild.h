#pragma once

#include <coroutine>
#include <utility>

namespace engine {

// What a scene's builder returns. The builder yields the share of its work that is done, 0 to 1, wherever
// a loading screen may draw a frame; a small one just ends with co_return.
//
//   SceneBuild BuildHarbour(Scene& scene) {
//     AddQuay(scene);
//     co_yield 0.6f;
//     AddBoats(scene);
//   }
class [[nodiscard]] SceneBuild {
 public:
  struct promise_type {
    SceneBuild get_return_object() { return SceneBuild{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(float done) {
      progress = done;
      return {};
    }
    void return_void() { progress = 1; }
    void unhandled_exception() { throw; }

    float progress = 0;
  };

  SceneBuild(SceneBuild&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  SceneBuild& operator=(SceneBuild&&) = delete;
  ~SceneBuild() {
    if (_handle) _handle.destroy();
  }

  bool IsDone() const { return _handle.done(); }
  float Progress() const { return _handle.promise().progress; }
  void Step() { _handle.resume(); }

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit SceneBuild(Handle handle) : _handle(handle) {}

  Handle _handle;
};

}  // namespace engine
