#pragma once

#include "game/Game.h"

namespace game {

class Countdown;

// Keeps the day's evidence and brings the police once a witness has called them.
class PoliceSchool final : public Component {
 public:
  void Start() override;

  // Starts the countdown. A second call, or one after school, goes unanswered.
  void CallPolice();
  // Fixes the evidence as it stands and leaves for the police scene. Only the first call counts.
  void PoliceArrive();

  // The evidence outlives the school scene, for the police scene to read.
  static inline int RovizTotalKill = 0;
  static inline int BodiesInWater = 0;
  // Negative when the sea took someone whom no weapon killed.
  static inline int bodiesInSchool = 0;
  static inline bool PlayerWithBlood = false;

  // Both start inactive.
  Ref<Countdown> _countdown;
  Ref<Object> BlackScreen;

  bool isPoliceCalled = false;
  bool isPoliceArrived = false;

 private:
  Sequence TimerPoliceArrive();
};

}  // namespace game
