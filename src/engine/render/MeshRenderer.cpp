#include "engine/render/MeshRenderer.h"

#include "engine/core/Scene.h"
#include "engine/render/StaticBatches.h"

namespace engine {

Box3 MeshRenderer::WorldBounds() const { return mesh ? mesh->Bounds().Moved(Owner().World()) : Box3{}; }

void MeshRenderer::OnEnable() { RedoMerge(); }

void MeshRenderer::OnDisable() { RedoMerge(); }

void MeshRenderer::RedoMerge() {
  if (isStatic) Use<StaticBatches>().Invalidate();
}

MeshRenderer& AddMesh(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material,
                      const Vec3& localPosition) {
  return parent.AddChild(std::move(name), localPosition)
      .Add<MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace engine
