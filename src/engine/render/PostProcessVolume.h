#pragma once

#include "engine/core/Component.h"

namespace engine {

struct DepthOfField {
  bool active = true;
  // Metres to what is sharpest.
  float focusDistance = 10;
  // The f-number: the lower it is, and the nearer the focus, the more the background blurs.
  float aperture = 32;
};

struct ColorGrading {
  // From -100, grey, through 0, unchanged, to 100.
  float saturation = 0;
};

// The finish on the picture. A camera takes the volume on its own object, or else the scene's first.
class PostProcessVolume final : public Component {
 public:
  DepthOfField depthOfField;
  ColorGrading colorGrading;
};

}  // namespace engine
