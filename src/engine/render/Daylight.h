#pragma once

#include "engine/core/Math.h"

namespace engine {

class Light;
class Scene;

// The colours of the hour, worked out from a scene's sun and atmosphere.
struct Daylight {
  static Daylight Of(const Scene& scene);

  Vec3 toSun;
  // What surfaces are shaded by: toward the sun, but never so steep that walls and faces go dark.
  Vec3 key;
  // What colours are multiplied by on each of the two sides.
  Vec3 lit;
  Vec3 shade;
  Vec3 zenith;
  Vec3 horizon;
  float hazeStart;
  float hazeEnd;
  // Null in a scene without one.
  const Light* sun;
};

}  // namespace engine
