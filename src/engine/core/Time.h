#pragma once

#include <cstdint>

#include "engine/core/Service.h"

namespace engine {

// The clocks, in seconds since launch. Game time runs at `scale` times real time.
class Time final : public Service {
 public:
  static constexpr float kFixedDelta = 0.02f;

  using Service::Service;

  // Game time that this frame covers; inside a physics step, the length of the step.
  float Delta() const { return _inFixedStep ? kFixedDelta : _delta; }
  float RealDelta() const { return _realDelta; }
  double Now() const { return _now; }
  double RealNow() const { return _realNow; }
  std::uint64_t Frame() const { return _frame; }
  // How far the frame has come from the last physics step toward the next, 0 to 1.
  float FixedFraction() const { return static_cast<float>(_unstepped / kFixedDelta); }

  void BeginFrame(double realSeconds);
  // Enters the next physics step that this frame owes; false, and back in the frame, when none is left.
  bool NextFixedStep();

  // A change takes effect from the next frame.
  float scale = 1;

 private:
  float _delta = 0;
  float _realDelta = 0;
  double _now = 0;
  double _realNow = 0;
  double _unstepped = 0;
  std::uint64_t _frame = 0;
  bool _inFixedStep = false;
};

}  // namespace engine
