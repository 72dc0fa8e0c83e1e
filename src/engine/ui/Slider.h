#pragma once

#include <functional>

#include "engine/ui/Control.h"

namespace engine {

class Rect;

// A value between two ends, shown as a bar that fills from the left.
class Slider final : public Control {
 public:
  void OnEnable() override;
  void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }
  void OnPointerDrag(const PointerEvent& event) override;
  bool OnStep(int x, int y) override;

  float Value() const { return _value; }
  // Kept within the ends. A change is reported to `onChange`, whoever makes it.
  void SetValue(float value);
  void SetValueSilently(float value);

  std::function<void(float value)> onChange;
  float minValue = 0;
  float maxValue = 1;
  // Above 0, the player's changes land on multiples of it.
  float step = 0;
  // A meter only shows its value: it is no control at all.
  bool isMeter = false;
  Ref<Rect> fill;
  Ref<Rect> handle;

 private:
  void SetByPlayer(float value);
  void Show();

  float _value = 0;
};

}  // namespace engine
