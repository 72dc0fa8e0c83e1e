// A figure far away is drawn as one coarse skinned mesh in place of its several parts: one batch and a few
// hundred triangles instead of a batch a part and thousands. The stand-in is merged from the parts that are
// shown at the moment, with their pictures painted into its colours, and bound to the same bones, so it wears
// what the figure wears and moves as it moves, a ragdoll's fall included. Put it on the object of the
// figure's LodGroup; it keeps the group's coarsest share of the screen, below which nothing is drawn.
#pragma once

#include <vector>

#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

class LodGroup;

class SkinnedStandIn final : public Component {
 public:
  // About a fifth of a person's parts.
  static constexpr int kTriangles = 500;

  void LateUpdate() override;

  // Everything that the figure may show, worn or not; those hidden are left out of the stand-in too.
  std::vector<Ref<SkinnedMeshRenderer>> parts;
  // Bound to the bones that the parts move with, all at the same pose.
  Ref<SkinnedMeshRenderer> standIn;
  // The parts are drawn while the figure fills at least this share of the screen's height.
  float nearScreenHeight = 0.2f;
  int triangles = kTriangles;

 private:
  // What one shown part contributes.
  struct Worn {
    const SkinnedMeshRenderer* part;
    const Mesh* mesh;
    std::vector<const Texture*> pictures;
    bool operator==(const Worn&) const = default;
  };

  std::vector<Worn> Wearing() const;
  // Gives the group two levels, parts and stand-in, if someone else has set it since.
  void Arrange(LodGroup& group) const;

  std::vector<Worn> _worn;
  bool _built = false;
};

}  // namespace engine
