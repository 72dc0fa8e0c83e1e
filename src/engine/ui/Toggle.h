#pragma once

#include <functional>

#include "engine/ui/Control.h"

namespace engine {

class Toggle final : public Control {
 public:
  void OnClick() override { SetOn(!_on); }

  bool IsOn() const { return _on; }
  // A change is reported to `onChange`, whoever makes it.
  void SetOn(bool on);
  void SetOnSilently(bool on);

  std::function<void(bool on)> onChange;
  // Shown while it is on, and while it is off.
  Ref<Object> onMark;
  Ref<Object> offMark;

 private:
  bool _on = false;
};

}  // namespace engine
