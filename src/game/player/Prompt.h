#pragma once

#include "game/Game.h"

namespace game {

// The hold-to-interact meter. Whatever she holds a button on fills it; left alone, it drains.
class Prompt final : public Component {
 public:
  // From 0, empty; an action fires at 1.
  static inline float _promptFloat = 0;
  // Something has filled it since the last physics step.
  static inline bool _promptBool = false;

  // One step of holding a button, at `factor` times the usual pace.
  static void Fill(float factor, float seconds);
  static void FillAtOnce();
  static bool IsFull() { return _promptFloat >= 1; }

  void Start() override { _promptFloat = 0; }
  void FixedUpdate() override { _promptBool = false; }
  void Update() override;
};

}  // namespace game
