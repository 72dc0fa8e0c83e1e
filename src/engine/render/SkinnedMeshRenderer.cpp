/*
 * Poses a skinned mesh from its bones and blend shapes, and bounds it without posing it. Bind
 * stores each bone's way out of the mesh's space; Pose and WorldBounds later join it with the
 * bones' present transforms through BoneMatrices. BoneBounds is measured once per mesh, and its
 * length tells both of them how many matrices to make. Pose needs a mesh to be set, while
 * WorldBounds returns a default box without one.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <glm/matrix.hpp>

#include "engine/core/Object.h"

namespace engine {
namespace {

constexpr float kFullWeight = 100;

// For each bone, from the mesh's space to the world. Vertices of a bone that is missing follow the object.
std::vector<Mat4> BoneMatrices(const SkinnedMeshRenderer& renderer, std::size_t count) {
  std::vector<Mat4> matrices(count, renderer.Owner().World().Matrix());
  for (std::size_t bone = 0;
       bone < std::min({count, renderer.bones.size(), renderer.inverseBindPoses.size()}); ++bone) {
    if (const Object* object = renderer.bones[bone].Get()) {
      matrices[bone] = object->World().Matrix() * renderer.inverseBindPoses[bone];
    }
  }
  return matrices;
}

}  // namespace

void SkinnedMeshRenderer::Bind(const std::vector<Object*>& skeleton) {
  const Mat4 meshToWorld = Owner().World().Matrix();
  bones.assign(skeleton.begin(), skeleton.end());
  inverseBindPoses.clear();
  for (const Object* bone : skeleton) {
    // With this object at the origin, a bone at x = 2 sees a vertex at x = 3 as 1; when the bone
    // moves to 5, the vertex lands at 6. Each bone is dereferenced here, so none may be null.
    inverseBindPoses.push_back(glm::inverse(bone->World().Matrix()) * meshToWorld);
  }
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
  if (shape < 0) return;
  if (static_cast<int>(_shapeWeights.size()) <= shape) _shapeWeights.resize(shape + 1);
  _shapeWeights[shape] = weight;
}

float SkinnedMeshRenderer::BlendShapeWeight(int shape) const {
  return shape >= 0 && shape < static_cast<int>(_shapeWeights.size()) ? _shapeWeights[shape] : 0;
}

const std::vector<Box3>& SkinnedMeshRenderer::BoneBounds() const {
  if (_measuredMesh == mesh) return _boneBounds;
  _measuredMesh = mesh;
  _boneBounds.clear();
  for (const Vertex& vertex : mesh->Data().vertices) {
    for (int slot = 0; slot < 4; ++slot) {
      const std::size_t bone = vertex.skin.bones[slot];
      // Grown before the weight is tested, so that the list covers slots of no weight too: Pose
      // reads slot 0's matrix whatever its weight.
      if (_boneBounds.size() <= bone) _boneBounds.resize(bone + 1);
      if (vertex.skin.weights[slot] > 0) _boneBounds[bone].Include(vertex.position);
    }
  }
  return _boneBounds;
}

Box3 SkinnedMeshRenderer::WorldBounds() const {
  if (!mesh) return {};
  const std::vector<Box3>& parts = BoneBounds();
  const std::vector<Mat4> matrices = BoneMatrices(*this, parts.size());
  Box3 bounds;
  for (std::size_t bone = 0; bone < parts.size(); ++bone) bounds.Include(parts[bone].Moved(matrices[bone]));
  return bounds;
}

void SkinnedMeshRenderer::Pose(std::vector<Vec3>& positions, std::vector<Vec3>& normals) const {
  const MeshData& data = mesh->Data();
  positions.resize(data.vertices.size());
  normals.resize(data.vertices.size());
  for (std::size_t at = 0; at < positions.size(); ++at) positions[at] = data.vertices[at].position;
  for (std::size_t shape = 0; shape < std::min(data.shapes.size(), _shapeWeights.size()); ++shape) {
    // A weight of 50 adds half of each offset. The offsets are in the mesh's own space, so they
    // must go on before the bones move it.
    const float share = _shapeWeights[shape] / kFullWeight;
    if (share == 0) continue;
    for (const BlendShape::Offset& offset : data.shapes[shape].offsets) {
      positions[offset.vertex] += offset.by * share;
    }
  }

  const std::vector<Mat4> matrices = BoneMatrices(*this, BoneBounds().size());
  for (std::size_t at = 0; at < positions.size(); ++at) {
    const Skin& skin = data.vertices[at].skin;
    Mat4 blend = matrices[skin.bones[0]] * skin.weights[0];
    for (int slot = 1; slot < 4; ++slot) {
      if (skin.weights[slot] > 0) blend += matrices[skin.bones[slot]] * skin.weights[slot];
    }
    positions[at] = blend * Vec4{positions[at], 1};
    // The 0 keeps the bones' shift out of the normal and leaves only their turn and scale.
    normals[at] = blend * Vec4{data.vertices[at].normal, 0};
  }
  KeepLooseOut(positions);
}

void SkinnedMeshRenderer::KeepLooseOut(std::vector<Vec3>& positions) const {
  if (keepOutOf.empty() || !isLoose || !mesh) return;
  // The list belongs to one mesh and is gathered anew only when another takes its place.
  if (_looseMesh != mesh) {
    _looseMesh = mesh;
    _loose.clear();
    const auto& vertices = mesh->Data().vertices;
    for (std::size_t at = 0; at < vertices.size(); ++at) {
      if (isLoose(vertices[at])) _loose.push_back(static_cast<std::uint32_t>(at));
    }
  }
  if (!_loose.empty()) KeepOutOf(keepOutOf, _loose, positions);
}

}  // namespace engine
