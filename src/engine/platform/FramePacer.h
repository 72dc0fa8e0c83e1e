// Decides when the next frame may start, so that the game draws no more frames than the screen shows and
// shows them at even intervals. A display that honours the swap interval paces the frames itself, by holding
// each swap until the screen refreshes; some (virtual displays, some drivers) let swaps through at once, and
// then the game would draw as fast as it can, unevenly. The pacer notices that from the frames' intervals and
// then keeps time itself, to the display's refresh rate.
#pragma once

#include <chrono>
#include <vector>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  using Duration = std::chrono::duration<double>;

  // `refreshRate` in frames a second, as the display reports it; `cap` is the game's own limit, 0 for none.
  void SetRates(int refreshRate, int cap);
  // When the frame that follows one begun at `began` should begin. Call once a frame, before waiting.
  Clock::time_point NextStart(Clock::time_point began);
  // Whether the display has been found to let frames through faster than it shows them.
  bool KeepsTimeItself() const { return _keepsTime; }

 private:
  Duration Period() const;
  void Watch(Clock::time_point began);

  int _refreshRate = 60;
  int _cap = 0;
  bool _keepsTime = false;
  Clock::time_point _deadline{};
  Clock::time_point _lastBegan{};
  std::vector<double> _intervals;
};

}  // namespace engine
