#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/input/Devices.h"
#include "engine/ui/Control.h"

namespace engine {

// An on-screen button that holds a named button, or a key, of the virtual input layer.
class VirtualButton final : public Control {
 public:
  using Target = std::variant<std::string, Key>;

  explicit VirtualButton(Target target) : _target(std::move(target)) { navigable = false; }

  void OnPointerDown(const PointerEvent& /*event*/) override {
    Hold(true);
    if (onPress) onPress();
  }
  void OnPointerUp(const PointerEvent& /*event*/) override { Hold(false); }

  // Called as a finger comes down on it, beside holding the button.
  std::function<void()> onPress;

 private:
  void Hold(bool held);

  Target _target;
};

}  // namespace engine
