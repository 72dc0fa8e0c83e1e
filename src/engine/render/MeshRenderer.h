#pragma once

#include "engine/render/Renderable.h"

namespace engine {

// Draws a rigid mesh where its object is.
class MeshRenderer final : public Renderable {
 public:
  explicit MeshRenderer(MeshPtr shape = nullptr, MaterialPtr material = nullptr)
      : Renderable(std::move(shape), std::move(material)) {}

  Box3 WorldBounds() const override;

  void OnEnable() override;
  void OnDisable() override;

  // Scenery that never moves or changes is merged with its neighbours of the same material, zone and draw
  // distance, and costs almost no draw calls. Set it while building; switching it later redoes the merge.
  bool isStatic = false;

 private:
  void RedoMerge();
};

// A child object that shows a mesh.
MeshRenderer& AddMesh(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material = nullptr,
                      const Vec3& localPosition = Vec3{0});

}  // namespace engine
