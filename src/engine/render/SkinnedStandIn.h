// A figure farther away is drawn as one coarser skinned mesh in place of its several parts: one batch and
// hundreds of triangles instead of a batch a part and thousands. Each stand-in is merged from the parts that
// are shown at the moment, with their pictures painted into its colours, and bound to the same bones, so it
// wears what the figure wears and moves as it moves, a ragdoll's fall included. Put it on the object of the
// figure's LodGroup; it keeps the group's coarsest share of the screen, below which nothing is drawn.
#pragma once

#include <vector>

#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

class LodGroup;

class SkinnedStandIn final : public Component {
 public:
  struct Level {
    // Bound to the bones that the parts move with, all at the same pose.
    Ref<SkinnedMeshRenderer> renderer;
    // At most.
    int triangles = 0;
    // Drawn down to this share of the screen's height; the last one down to the group's own.
    float screenHeight = 0;
  };

  void LateUpdate() override;

  // Everything that the figure may show, worn or not; those hidden are left out of the stand-ins too.
  std::vector<Ref<SkinnedMeshRenderer>> parts;
  // The parts are drawn while the figure fills at least this share of the screen's height.
  float nearScreenHeight = 0;
  // Finest first.
  std::vector<Level> standIns;

 private:
  // What one shown part contributes.
  struct Worn {
    const SkinnedMeshRenderer* part;
    const Mesh* mesh;
    std::vector<const Texture*> pictures;
    bool operator==(const Worn&) const = default;
  };

  std::vector<Worn> Wearing() const;
  // Whether the figure shows just what it showed when its stand-ins were last merged. Asked every frame of
  // every figure, so it builds nothing.
  bool WearsAsBefore() const;
  // Gives the group its levels, parts and stand-ins, if someone else has set it since.
  void Arrange(LodGroup& group) const;

  std::vector<Worn> _worn;
  bool _built = false;
};

}  // namespace engine
