#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Service.h"
#include "engine/physics/Collider.h"

namespace engine {

class CollisionWorld;
class Dynamics;
class Triggers;

struct Hit {
  Collider* collider = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  // Along the ray or sweep; 0 for something that was overlapped at the start.
  float distance = 0;
};

// A scene's collisions. Queries see live solid colliders on the layers of their mask, never triggers, and
// take directions of any length.
class Physics final : public SceneSystem {
 public:
  explicit Physics(Scene& scene);
  ~Physics() override;

  // The nearest hit. Both pass out of a collider that they start in.
  std::optional<Hit> Raycast(const Vec3& origin, const Vec3& direction, float distance,
                             LayerMask mask = kAllLayers);
  std::optional<Hit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                LayerMask mask = kAllLayers);
  // Everything that the sphere touches on its way, from its start on. Both list the colliders by how near
  // they are to the given point, so the first is the one a player would mean.
  std::vector<Hit> SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                 LayerMask mask = kAllLayers);
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask = kAllLayers);

  // The height of the first scenery under the point, within that depth. Cheap enough for every footstep.
  std::optional<float> FloorBelow(const Vec3& point, float depth);

  // For the main loop: one fixed step with its trigger calls, and placing bodies between two steps.
  void Step();
  void Interpolate(float fraction);

  // For the engine's own colliders and movers.
  CollisionWorld& World() { return *_world; }
  Dynamics& Bodies() { return *_dynamics; }

 private:
  std::unique_ptr<CollisionWorld> _world;
  std::unique_ptr<Dynamics> _dynamics;
  std::unique_ptr<Triggers> _triggers;
};

}  // namespace engine
