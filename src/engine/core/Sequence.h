// Timed sequences: coroutines that a component starts and that wait on the game's clocks.
//
//   Sequence Door::Lockout() {
//     delay = true;
//     co_await Seconds{1};
//     delay = false;
//   }
//
// Take parameters by value, and never write a sequence as a capturing lambda. g++ 12 frees non-trivial
// temporaries inside a co_await expression twice, so name a nested sequence before waiting for it:
//
//   Sequence typing = Type(line);
//   co_await typing;
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

struct SequenceRun;

// A wait that follows a wait counts from the earlier deadline, so a chain of them keeps time at any frame
// rate. A wait of 0 or less resumes next frame.
struct Seconds {
  float amount;
};
struct RealSeconds {
  float amount;
};
struct NextFrame {};
// Resumes after this frame has been drawn.
struct EndOfFrame {};

// Names a started sequence so that it can be stopped. The default names none.
enum class SequenceId : std::uint64_t {};

class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Wait {
    bool over;
    bool await_ready() const noexcept { return over; }
    void await_suspend(Handle) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Sequence get_return_object() { return Sequence{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    Wait await_transform(Seconds wait);
    Wait await_transform(RealSeconds wait);
    Wait await_transform(NextFrame);
    Wait await_transform(EndOfFrame);
    Wait await_transform(Sequence& nested);

    SequenceRun* run = nullptr;
  };

  Sequence(Sequence&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (_handle) _handle.destroy();
  }

 private:
  friend class Scheduler;

  explicit Sequence(Handle handle) : _handle(handle) {}

  Handle _handle;
};

}  // namespace engine
