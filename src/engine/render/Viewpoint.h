#pragma once

#include <vector>

#include "engine/camera/Frustum.h"
#include "engine/core/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

struct GroundShade;
class Camera;
class LodGroup;
class Object;
class Renderable;
class Scene;
class SkinnedMeshRenderer;

// One draw call's worth of a mesh.
struct DrawItem {
  MeshPtr mesh;
  MeshData::Section section;
  const Material* material;
  // Identity for merged scenery and for skinned meshes, whose vertices are in world space.
  Mat4 model;
  Color tint;
  float opacity;
  const SkinnedMeshRenderer* skinned;
  // Metres from the eye to the nearest part of it.
  float distance;
  const GroundShade* shade = nullptr;
};

// Decides what is worth drawing for a camera. It needs no GL context.
class Viewpoint {
 public:
  Viewpoint(const Camera& camera, float detail);

  const Vec3& Eye() const { return _eye; }
  // Leaving the edges of the screen aside: is it on a shown layer, in a zone that is seen, and near enough?
  bool Shows(const Object& object) const;
  bool Shows(const Renderable& renderer) const;
  // Is the group near enough for any of its levels to be drawn?
  bool ShowsSomeLevel(const LodGroup& group) const;

  enum class Purpose { kPicture, kShadows };
  // What shows within a frustum, nearest first.
  std::vector<DrawItem> Gather(Scene& scene, const Frustum& frustum, Purpose purpose) const;

 private:
  bool InRange(float distance, float standInDistance, float drawDistance) const;

  Vec3 _eye;
  LayerMask _layers;
  float _detail;
  float _unitHeight;
};

}  // namespace engine
