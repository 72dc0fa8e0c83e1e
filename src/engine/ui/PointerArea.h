#pragma once

#include <functional>

#include "engine/ui/Control.h"

namespace engine {

// Reports a finger or the mouse going down on the object's box, and coming up again.
class PointerArea final : public Control {
 public:
  PointerArea() { navigable = false; }

  void OnPointerDown(const PointerEvent& event) override {
    if (onDown) onDown(event);
  }
  void OnPointerUp(const PointerEvent& event) override {
    if (onUp) onUp(event);
  }

  std::function<void(const PointerEvent&)> onDown;
  std::function<void(const PointerEvent&)> onUp;
};

}  // namespace engine
