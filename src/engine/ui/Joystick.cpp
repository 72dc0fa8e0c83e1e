#include "engine/ui/Joystick.h"

#include "engine/ui/Rect.h"

namespace engine {
namespace {

// How far the knob's middle travels, as a share of the stick's width.
constexpr float kKnobTravel = 0.36f;

}  // namespace

void Joystick::OnPointerDrag(const PointerEvent& event) {
  const Vec2 tilt = event.within * 2.0f - 1.0f;
  Tilt(tilt / glm::max(1.0f, glm::length(tilt)));
}

void Joystick::OnPointerUp(const PointerEvent& /*event*/) { Tilt(Vec2{0}); }

void Joystick::Tilt(Vec2 value) {
  _value = value;
  if (knob) knob->place.anchorMin = knob->place.anchorMax = anchor::kCentre + value * kKnobTravel;
}

}  // namespace engine
