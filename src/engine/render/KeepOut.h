#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

namespace engine {

class SkinnedMeshRenderer;

// Part of a body that the loose vertices of what it wears are pushed out of once posed: a lock of hair lies
// over an arm raised into it, and a skirt over a knee, instead of passing through them.
struct KeepOut {
  // A rounded rod along a bone, from `from` to `to` in the bone's space, `radius` thick.
  Ref<Object> bone;
  Vec3 from{0};
  Vec3 to{0};
  float radius = 0;
  // Or, in place of a bone, something else that is worn: `box`, in that mesh's space, moving as its vertices
  // of `skin` do, and there only while it is shown.
  Ref<const SkinnedMeshRenderer> carrier;
  Skin skin;
  Box3 box;
};

// Moves each of the `loose` points, which stand in the world, out to the nearest surface of any of the shapes
// that it has gone into.
void KeepOutOf(const std::vector<KeepOut>& shapes, const std::vector<std::uint32_t>& loose,
               std::vector<Vec3>& points);

}  // namespace engine
