#include "engine/core/Scheduler.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

// Sums of frame times and of waits round differently; this much early counts as on time.
constexpr double kRounding = 1e-5;

}  // namespace

struct SequenceRun {
  enum class Wait { kGameTime, kRealTime, kNextFrame, kEndOfFrame, kNone };

  double Clock() const { return wait == Wait::kRealTime ? time.RealNow() : time.Now(); }
  bool IsTimed() const { return wait == Wait::kGameTime || wait == Wait::kRealTime; }
  bool HasRunOut() const { return Clock() + kRounding >= deadline; }
  bool IsDue() const { return IsTimed() ? HasRunOut() : wait == Wait::kNextFrame && time.Frame() > frame; }

  Sequence::Wait Begin(Wait kind, float seconds = 0) {
    const bool followsItsKind = IsTimed() && wait == kind;
    wait = kind;
    frame = time.Frame();
    if (IsTimed() && seconds <= 0) wait = Wait::kNextFrame;
    if (!IsTimed()) return {false};
    deadline = (followsItsKind ? deadline : Clock()) + seconds;
    return {followsItsKind && HasRunOut()};
  }

  const Time& time;
  const Component* owner;
  SequenceId id;
  Sequence root;
  // The root, then each sequence that the one before it is waiting for.
  std::vector<Sequence::Handle> stack;
  Wait wait = Wait::kNone;
  double deadline = 0;
  std::uint64_t frame = 0;
  bool over = false;
};

using Promise = Sequence::promise_type;

Sequence::Wait Promise::await_transform(Seconds wait) {
  return run->Begin(SequenceRun::Wait::kGameTime, wait.amount);
}

Sequence::Wait Promise::await_transform(RealSeconds wait) {
  return run->Begin(SequenceRun::Wait::kRealTime, wait.amount);
}

Sequence::Wait Promise::await_transform(NextFrame) { return run->Begin(SequenceRun::Wait::kNextFrame); }

Sequence::Wait Promise::await_transform(EndOfFrame) { return run->Begin(SequenceRun::Wait::kEndOfFrame); }

Sequence::Wait Promise::await_transform(Sequence& nested) {
  Scheduler::Enter(*run, nested);
  return {false};
}

Scheduler::Scheduler(const Time& time) : _time(time) {}

Scheduler::~Scheduler() = default;

void Scheduler::Enter(SequenceRun& run, Sequence& sequence) {
  sequence._handle.promise().run = &run;
  run.stack.push_back(sequence._handle);
}

SequenceId Scheduler::Start(const Component& owner, Sequence sequence) {
  SequenceRun& run = *_runs.emplace_back(
      std::make_unique<SequenceRun>(_time, &owner, SequenceId{_nextId++}, std::move(sequence)));
  // One sequence that starts the next hands on its deadline, so a chain of them keeps time too.
  if (_running) {
    run.wait = _running->wait;
    run.deadline = _running->deadline;
  }
  Enter(run, run.root);
  Resume(run);
  return run.id;
}

void Scheduler::Stop(SequenceId id) {
  for (const auto& run : _runs) run->over |= run->id == id;
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& run : _runs) run->over |= run->owner == &owner;
}

void Scheduler::Resume(SequenceRun& run) {
  SequenceRun* outer = std::exchange(_running, &run);
  while (!run.over) {
    const Sequence::Handle current = run.stack.back();
    current.resume();
    if (current.done()) run.stack.pop_back();
    run.over |= run.stack.empty();
    // Still on top means that it is waiting for time to pass; otherwise another takes over at once.
    if (!run.over && run.stack.back() == current) break;
  }
  _running = outer;
}

void Scheduler::ResumeDue() {
  for (std::size_t index = 0, count = _runs.size(); index < count; ++index) {
    if (_runs[index]->IsDue()) Resume(*_runs[index]);
  }
}

void Scheduler::ResumeAtEndOfFrame() {
  for (std::size_t index = 0, count = _runs.size(); index < count; ++index) {
    if (_runs[index]->wait == SequenceRun::Wait::kEndOfFrame) Resume(*_runs[index]);
  }
  std::erase_if(_runs, [](const auto& run) { return run->over; });
}

}  // namespace engine
