#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class LodGroup;

// What the two mesh renderers share. Switching one off hides it.
class Renderable : public Component {
 public:
  // The material of that slot of the mesh; the last one serves the slots beyond the list.
  const MaterialPtr& MaterialAt(int slot) const;
  virtual Box3 WorldBounds() const = 0;
  // The group that decides when this is drawn, or null.
  const LodGroup* GetLodGroup() const { return _lodGroup.Get(); }

  MeshPtr mesh;
  // Empty means Material::Plain().
  std::vector<MaterialPtr> materials;
  // Multiplies the materials' tint for this renderer alone.
  Color tint = kWhite;
  bool castsShadow = true;
  // From 1, whole, to 0, gone: the share of its pixels drawn, in an even pattern, so that a camera close
  // behind a character sees past it. Its shadow stays whole.
  float opacity = 1;
  // Metres from the camera beyond which it is left out, scaled by the quality level. 0 for no limit.
  float drawDistance = 0;
  // Metres within which it is left out: a far stand-in takes over at another renderer's `drawDistance`.
  float standInDistance = 0;

 protected:
  Renderable(MeshPtr shape, MaterialPtr material);

 private:
  friend class LodGroup;

  Ref<LodGroup> _lodGroup;
};

}  // namespace engine
