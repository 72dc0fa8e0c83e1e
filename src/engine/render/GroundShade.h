#pragma once

#include "engine/render/Box3.h"
#include "engine/render/Texture.h"

namespace engine {

class Scene;

// The soft shade that scenery leaves on a floor: along the feet of walls, and under desks and trees. It seats
// things on the ground at any hour, with or without the sun's shadows, and is painted once.
struct GroundShade {
  // For a level floor with those bounds. The scene must last for as long as the picture may be painted.
  static GroundShade For(const Scene& scene, const Box3& floor);

  // Its alpha is the depth of the shade. Columns run along x and rows along z.
  TexturePtr picture;
  // What the picture covers, in world x and z.
  Vec2 corner{0};
  Vec2 size{1};
};

}  // namespace engine
