#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Rect;

// An on-screen stick. It rests at 0 whenever it isn't held.
class Joystick final : public Control {
 public:
  Joystick() { navigable = false; }

  void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  // From -1 to 1; right and up are positive.
  float Horizontal() const { return _value.x; }
  float Vertical() const { return _value.y; }

  Ref<Rect> knob;

 private:
  void Tilt(Vec2 value);

  Vec2 _value{0};
};

}  // namespace engine
