// Gives the devices' controls the names that the game reads them by.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Devices.h"

namespace engine {

struct ButtonBinding {
  std::string name;
  std::optional<Key> key;
  std::optional<PadButton> pad;
};

enum class Analog : std::uint8_t {
  kNone,
  kLeftStickX,
  kLeftStickY,
  kRightStickX,
  kRightStickY,
  kDpadX,
  kDpadY,
  kMouseX,
  kMouseY,
  kWheel
};

struct AxisBinding {
  std::string name;
  Analog analog = Analog::kNone;
  std::vector<Key> negative;
  std::vector<Key> positive;
};

// A controller button that stands for a key in the virtual layer.
struct KeyStandIn {
  Key key;
  PadButton pad;
};

struct InputMap {
  std::vector<ButtonBinding> buttons;
  std::vector<AxisBinding> axes;
  std::vector<KeyStandIn> standIns;
};

}  // namespace engine
