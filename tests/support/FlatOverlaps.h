// Finds the places where two surfaces of a scene lie in one plane and cover each other. The depth buffer
// cannot tell such surfaces apart, so they show as flickering stripes that crawl as the camera moves.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace support {

// Two renderers whose faces share a plane and an area, with the total of that area.
struct FlatOverlap {
  // The renderers' objects, as paths from the top of the scene.
  std::string first, second;
  // The middle of the largest piece that they share.
  engine::Vec3 at{0};
  // The way that the first one's face looks there.
  engine::Vec3 facing{0};
  // Square metres.
  float area = 0;
};

// Over the static scenery that is on and shown: faces that look the same way, or either of which shows both
// of its sides, that could be drawn at the same moment, and that are drawn differently, in another colour
// or material (where both are alike, nobody sees which of them wins). Decals made to lie on a surface are
// left out. Largest first.
std::vector<FlatOverlap> FindFlatOverlaps(const engine::Scene& scene);

std::string Describe(const FlatOverlap& overlap);

}  // namespace support
