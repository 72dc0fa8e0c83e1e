/*
 * Passes presses and releases on to the virtual input, whichever kind of target the variant holds.
 */
#include "engine/ui/VirtualButton.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine {

void VirtualButton::Hold(bool held) {
  std::visit([&](const auto& target) { Use<Input>().SetVirtual(target, held); }, _target);
}

}  // namespace engine
