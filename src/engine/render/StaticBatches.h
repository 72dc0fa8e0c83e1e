#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/render/GroundShade.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class VisibilityZone;

// A scene's unmoving scenery, merged into few meshes: one for each patch of ground and way of drawing.
class StaticBatches final : public SceneSystem {
 public:
  struct Batch {
    // In world space.
    MeshPtr mesh;
    Box3 bounds;
    // What its distances are measured to. A stand-in shares it, and so appears just as the real thing goes.
    Box3 patchBounds;
    MaterialPtr material;
    Ref<VisibilityZone> zone;
    int layer;
    bool castsShadow;
    float drawDistance;
    float standInDistance;
    // Only level floors with a tiled material have a picture.
    GroundShade shade;
  };

  using SceneSystem::SceneSystem;

  // Scenery with a level-of-detail group comes and goes by itself, and so stays out of the batches.
  static bool Merges(const MeshRenderer& renderer) { return renderer.isStatic && !renderer.GetLodGroup(); }

  void Invalidate() { _stale = true; }
  // Merges on first use, so a run that never draws never pays for it.
  const std::vector<Batch>& All();

 private:
  void Merge();

  std::vector<Batch> _batches;
  bool _stale = true;
};

}  // namespace engine
