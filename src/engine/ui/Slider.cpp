/*
 * Leads drags and steps through SetByPlayer, which rounds to the step, into SetValue, which
 * clamps, moves the bar and reports real changes.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Rect.h"

namespace engine {
namespace {

constexpr float kStepsEndToEnd = 20;

}  // namespace

void Slider::OnEnable() {
  Control::OnEnable();
  Show();
}

void Slider::OnPointerDrag(const PointerEvent& event) {
  SetByPlayer(Lerp(minValue, maxValue, event.within.x));
}

bool Slider::OnStep(int x, int /*y*/) {
  if (x == 0) return false;
  // With ends 0 and 1, a press moves the value by 0.05, or by the step if that is larger.
  SetByPlayer(_value + static_cast<float>(x) * std::max(step, (maxValue - minValue) / kStepsEndToEnd));
  return true;
}

void Slider::SetByPlayer(float value) { SetValue(step > 0 ? std::round(value / step) * step : value); }

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  if (_value != before && onChange) onChange(_value);
}

void Slider::SetValueSilently(float value) {
  // NaN would pass through the clamp unchanged, so it is caught first.
  _value = std::isnan(value) ? minValue : std::clamp(value, minValue, maxValue);
  Show();
}

void Slider::Show() {
  const float share = maxValue > minValue ? Clamp01((_value - minValue) / (maxValue - minValue)) : 0;
  if (fill) fill->place.anchorMax.x = share;
  if (handle) handle->place.anchorMin.x = handle->place.anchorMax.x = share;
}

}  // namespace engine
