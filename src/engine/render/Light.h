#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The sun, shining along its object's forward axis. The sky, the haze and the tint of shadows all follow its
// height and colour. A scene without one is lit as on a clear morning.
class Light final : public Component {
 public:
  enum class Shadows { kNone, kHard, kSoft };

  Color color = kWhite;
  float intensity = 1;
  Shadows shadows = Shadows::kNone;
};

}  // namespace engine
