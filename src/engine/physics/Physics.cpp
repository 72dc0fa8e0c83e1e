/*
 * Answers ray, sphere and floor queries and runs the scene's fixed step. A query takes its
 * candidates from the collision world and then measures each against its exact shape with Sweep or
 * GapBetween. Step syncs the world before the bodies move and reports triggers last.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/Triggers.h"

namespace engine {
namespace {

bool IsSeen(const Proxy& proxy, LayerMask mask) {
  return !proxy.collider.isTrigger && Contains(mask, proxy.collider.Owner().Layer());
}

}  // namespace

Physics::Physics(Scene& scene)
    : SceneSystem(scene),
      _world(std::make_unique<CollisionWorld>(scene)),
      _dynamics(std::make_unique<Dynamics>(*_world)),
      _triggers(std::make_unique<Triggers>()) {}

Physics::~Physics() = default;

std::optional<Hit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float distance,
                                    LayerMask mask) {
  return SphereCast(origin, 0, direction, distance, mask);
}

std::optional<Hit> Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                       float distance, LayerMask mask) {
  const Convex sphere = Convex::Sphere(origin, radius);
  // With a unit direction, travel and distance are both in world units, however long the caller's
  // vector is.
  const Vec3 unit = Normalized(direction);
  std::optional<Hit> nearest;
  const auto isSeen = [mask](const Proxy& proxy) { return IsSeen(proxy, mask); };
  for (const Proxy* proxy : _world->NearSolids(sphere, unit * distance, mask, isSeen)) {
    // Each hit shortens the remaining sweeps: after one at 5, the next candidate is only tried up
    // to 5, so a later hit replaces the earlier one without a comparison.
    const auto impact = Sweep(sphere, unit, nearest ? nearest->distance : distance, proxy->shape);
    // Deeper than the radius means that the centre itself is inside. With a radius of 0.5, a gap
    // of -0.2 still counts as a hit, and one of -0.6 is passed over.
    const bool startsInside = impact && impact->gap.distance < -radius;
    if (!impact || startsInside) continue;
    nearest = Hit{&proxy->collider, impact->gap.point, impact->gap.normal, impact->travel};
  }
  return nearest;
}

std::vector<Hit> Physics::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                        float distance, LayerMask mask) {
  const Convex sphere = Convex::Sphere(origin, radius);
  const Vec3 unit = Normalized(direction);
  std::vector<Hit> hits;
  const auto isSeen = [mask](const Proxy& proxy) { return IsSeen(proxy, mask); };
  for (const Proxy* proxy : _world->NearSolids(sphere, unit * distance, mask, isSeen)) {
    const Gap atStart = GapBetween(sphere, proxy->shape);
    // What the sphere touches at the start is reported with no travel, even if the centre is
    // inside it, which SphereCast would skip.
    const auto impact =
        atStart.distance <= 0 ? Impact{0, atStart} : Sweep(sphere, unit, distance, proxy->shape);
    if (impact) hits.push_back({&proxy->collider, impact->gap.point, impact->gap.normal, impact->travel});
  }
  // The order goes by the contact point's distance from the origin, not by travel, which is 0 for
  // everything touched at the start.
  std::ranges::stable_sort(hits, {}, [&](const Hit& hit) { return Distance(hit.point, origin); });
  return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask) {
  std::vector<Collider*> found;
  // With no distance to cover, the direction doesn't matter, but it still has to have a length.
  for (const Hit& hit : SphereCastAll(center, radius, kUp, 0, mask)) found.push_back(hit.collider);
  return found;
}

std::optional<float> Physics::FloorBelow(const Vec3& point, float depth) {
  const Convex probe = Convex::Sphere(point, 0);
  std::optional<float> floor;
  // Only scenery makes a floor, and only the scenery's tree holds it.
  for (const Proxy* proxy : _world->NearScenery(probe, -kUp * depth)) {
    if (!proxy->collider.shapesNavMesh) continue;
    const auto impact = Sweep(probe, -kUp, depth, proxy->shape);
    // A negative gap means that the point starts inside this shape, which then isn't below it.
    if (!impact || impact->gap.distance < 0) continue;
    depth = impact->travel;
    floor = impact->gap.point.y;
  }
  return floor;
}

void Physics::Step() {
  _world->SyncAll();
  _dynamics->Step();
  _triggers->Report(*_world);
}

void Physics::Interpolate(float fraction) { _dynamics->Interpolate(fraction); }

}  // namespace engine
