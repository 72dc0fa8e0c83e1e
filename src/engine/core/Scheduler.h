#pragma once

#include <memory>
#include <vector>

#include "engine/core/Sequence.h"

namespace engine {

class Component;
class Time;

// Runs the timed sequences of one scene, in the order in which they were started.
class Scheduler {
 public:
  explicit Scheduler(const Time& time);
  ~Scheduler();

  SequenceId Start(const Component& owner, Sequence sequence);
  // Stopping only marks a sequence; it is freed later, so that it can safely stop itself.
  void Stop(SequenceId id);
  void StopAll(const Component& owner);

  void ResumeDue();
  void ResumeAtEndOfFrame();

 private:
  friend struct Sequence::promise_type;

  static void Enter(SequenceRun& run, Sequence& sequence);
  void Resume(SequenceRun& run);

  const Time& _time;
  std::vector<std::unique_ptr<SequenceRun>> _runs;
  SequenceRun* _running = nullptr;
  std::uint64_t _nextId = 1;
};

}  // namespace engine
