#pragma once

#include <functional>
#include <vector>

#include "engine/render/KeepOut.h"
#include "engine/render/Renderable.h"

namespace engine {

// Draws a mesh that bends with bones and takes blend shapes. With no bones it simply follows its object.
// Its bounds follow the bones, so a body that has tumbled away from its root is still drawn.
class SkinnedMeshRenderer final : public Renderable {
 public:
  explicit SkinnedMeshRenderer(MeshPtr shape = nullptr, MaterialPtr material = nullptr)
      : Renderable(std::move(shape), std::move(material)) {}

  // Takes the bones' present pose, seen from this object, as the one in which the mesh was modelled.
  void Bind(const std::vector<Object*>& skeleton);

  // Weights run from 0 to 100. A shape that the mesh lacks changes nothing.
  void SetBlendShapeWeight(int shape, float weight);
  float BlendShapeWeight(int shape) const;

  Box3 WorldBounds() const override;
  // The mesh's vertices as they stand now, in world space.
  void Pose(std::vector<Vec3>& positions, std::vector<Vec3>& normals) const;

  std::vector<Ref<Object>> bones;
  // For each bone, from the mesh's space to the bone's.
  std::vector<Mat4> inverseBindPoses;
  // What the loose vertices, those that hang free, are pushed out of once posed: the body's limbs and what
  // else she wears. Which vertices are loose is asked of each once, when the mesh is first posed.
  std::vector<KeepOut> keepOutOf;
  std::function<bool(const Vertex&)> isLoose;
  // Pushes the loose vertices among `positions`, posed in the world, out of what they keep out of.
  void KeepLooseOut(std::vector<Vec3>& positions) const;

 private:
  // For each bone, the part of the resting mesh that it moves.
  const std::vector<Box3>& BoneBounds() const;

  std::vector<float> _shapeWeights;
  mutable std::vector<Box3> _boneBounds;
  mutable MeshPtr _measuredMesh;
  mutable std::vector<std::uint32_t> _loose;
  mutable MeshPtr _looseMesh;
};

}  // namespace engine
