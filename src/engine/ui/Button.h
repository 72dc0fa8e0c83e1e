/*
 * Turns a control's click into a call of onClick, or into nothing while that is empty.
 */
#pragma once

#include <functional>

#include "engine/ui/Control.h"

namespace engine {

class Button final : public Control {
 public:
  void OnClick() override;

  std::function<void()> onClick;
};

}  // namespace engine
