#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A scene's departures from the weather that its sun implies. Most scenes need none.
class Atmosphere final : public Component {
 public:
  // Metres from the camera at which the haze begins, and at which it hides everything.
  float hazeStart = 35;
  float hazeEnd = 420;
  std::optional<Color> zenith;
  // Also the colour of the haze.
  std::optional<Color> horizon;
  // What colours are multiplied by on the side away from the sun.
  std::optional<Color> shade;
};

}  // namespace engine
