/*
 * Builds the list of things to draw for one camera, either for the picture or for the shadow map.
 * Gather takes the merged static batches first, then the mesh renderers that were left out of
 * them, then the skinned ones, and tests each against layer, zone, distance and frustum. The eye,
 * the layer mask and the detail factor are taken from the camera once, in the constructor, so a
 * Viewpoint goes stale when the camera moves.
 */
#include "engine/render/Viewpoint.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/LodGroup.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/StaticBatches.h"
#include "engine/render/VisibilityZone.h"

namespace engine {

// `_unitHeight` is the share of the view that one unit fills at a distance of one, scaled by
// detail: 60 degrees at detail 1 gives 1 / (2 * 0.577), about 0.87.
Viewpoint::Viewpoint(const Camera& camera, float detail)
    : _eye(camera.Owner().Position()),
      _layers(camera.cullingMask),
      _detail(detail),
      _unitHeight(detail / (2 * std::tan(glm::radians(camera.fieldOfView) / 2))) {}

bool Viewpoint::Shows(const Object& object) const {
  if (!Contains(_layers, object.Layer())) return false;
  const auto* zone = object.GetInParents<VisibilityZone>();
  return !zone || zone->IsSeenFrom(_eye);
}

bool Viewpoint::Shows(const Renderable& renderer) const {
  if (!renderer.IsLive() || !renderer.mesh || !Shows(renderer.Owner())) return false;
  const LodGroup* group = renderer.GetLodGroup();
  return !group || !group->IsEnabled() || group->Shows(renderer, _eye, _unitHeight);
}

bool Viewpoint::ShowsSomeLevel(const LodGroup& group) const {
  return !group.IsEnabled() || group.ShowsSomeLevel(_eye, _unitHeight);
}

bool Viewpoint::InRange(float distance, float standInDistance, float drawDistance) const {
  return distance >= standInDistance * _detail && (drawDistance == 0 || distance < drawDistance * _detail);
}

std::vector<DrawItem> Viewpoint::Gather(Scene& scene, const Frustum& frustum, Purpose purpose) const {
  std::vector<DrawItem> items;
  const bool forShadows = purpose == Purpose::kShadows;
  const auto suits = [forShadows](const Material& material) {
    return !forShadows || (material.blend == Material::Blend::kOpaque && !material.onSurface &&
                           material.lighting != Material::Lighting::kWater);
  };

  for (const StaticBatches::Batch& batch : scene.Use<StaticBatches>().All()) {
    const float distance = batch.bounds.DistanceTo(_eye);
    // Range is measured to the patch's bounds, but culling and sorting use the batch's own, so
    // batches with the same patch bounds and limits come and go together.
    if ((forShadows && !batch.castsShadow) || !suits(*batch.material) || !Contains(_layers, batch.layer) ||
        !InRange(batch.patchBounds.DistanceTo(_eye), batch.standInDistance, batch.drawDistance) ||
        !frustum.Touches(batch.bounds) || (batch.zone && !batch.zone->IsSeenFrom(_eye))) {
      continue;
    }
    for (const MeshData::Section& section : batch.mesh->Data().sections) {
      // Items only borrow the material and the shade, so the list must not outlive the batches.
      items.push_back({batch.mesh, section, batch.material.get(), Mat4{1}, kWhite, 1, nullptr, distance,
                       batch.shade.picture ? &batch.shade : nullptr});
    }
  }

  const auto add = [&](const Renderable& renderer, const SkinnedMeshRenderer* skinned) {
    if ((forShadows && !renderer.castsShadow) || !Shows(renderer)) return;
    const Box3 bounds = renderer.WorldBounds();
    if (!frustum.Touches(bounds)) return;
    const float distance = bounds.DistanceTo(_eye);
    if (!InRange(distance, renderer.standInDistance, renderer.drawDistance)) return;
    const Mat4 model = skinned ? Mat4{1} : renderer.Owner().World().Matrix();
    for (const MeshData::Section& section : renderer.mesh->Data().sections) {
      const Material& material = *renderer.MaterialAt(section.material);
      if (suits(material)) {
        items.push_back(
            {renderer.mesh, section, &material, model, renderer.tint, renderer.opacity, skinned, distance});
      }
    }
  };
  for (const MeshRenderer* renderer : scene.FindAll<MeshRenderer>()) {
    // Merged renderers were already added through their batch and would be drawn twice.
    if (!StaticBatches::Merges(*renderer)) add(*renderer, nullptr);
  }
  for (const SkinnedMeshRenderer* renderer : scene.FindAll<SkinnedMeshRenderer>()) add(*renderer, renderer);

  // Nearest first lets the depth test reject hidden pixels early. Being stable, the sort keeps
  // equally distant items, such as the sections of one mesh, in the order they were added.
  std::ranges::stable_sort(items, {}, &DrawItem::distance);
  return items;
}

}  // namespace engine
