/*
 * Enters a collider in the collision world when it goes live, takes it out when it stops, and
 * turns its fields into the world-space shape that queries test. Its record is kept while it is
 * disabled, so the list of ignored colliders lasts.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// A round shape has a single radius, so uneven scale can't stretch it: a scale of (1, 2, -3)
// counts as 3.
float LargestScale(const Transform& world) {
  const Vec3 scale = glm::abs(world.scale);
  return std::max({scale.x, scale.y, scale.z});
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
  auto& physics = Use<Physics>();
  physics.World().Add(Proxy::Of(*this));
  Rigidbody* body = Body();
  // With several colliders on one object, only the one that Get returns registers the body.
  if (body && Get<Collider>() == this) physics.Bodies().Add(*body);
}

void Collider::OnDisable() {
  auto& physics = Use<Physics>();
  physics.Bodies().Remove(*_proxy);
  physics.World().Remove(*_proxy);
}

Rigidbody* Collider::Body() const { return Get<Rigidbody>(); }

bool Collider::IsScenery() const {
  return !isTrigger && Contains(kSceneryLayers, Owner().Layer()) && !Body();
}

void Collider::IgnoreCollision(Collider& other) {
  Proxy& own = Proxy::Of(*this);
  if (own.Ignores(Proxy::Of(other))) return;
  // The pair is listed on one side only, since Ignores looks at both. Entries whose collider is
  // gone are dropped here.
  std::erase_if(own.ignored, [](const Ref<Collider>& each) { return !each; });
  own.ignored.emplace_back(other);
}

Convex BoxCollider::WorldShape() const {
  const Transform& world = Owner().World();
  return Convex::Box(world.Apply(center), world.rotation, glm::abs(size * world.scale) / 2.0f);
}

Convex SphereCollider::WorldShape() const {
  const Transform& world = Owner().World();
  return Convex::Sphere(world.Apply(center), radius * LargestScale(world));
}

Convex CapsuleCollider::WorldShape() const {
  const Transform& world = Owner().World();
  const float scale = LargestScale(world);
  const Quat rotation = axis == kUp ? world.rotation : world.rotation * FromToRotation(kUp, axis);
  // Height 2 and radius 0.5 leave a core of 0.5 each way; a height below twice the radius gives a
  // sphere.
  return Convex::Capsule(world.Apply(center), rotation, std::max(height / 2 - radius, 0.0f) * scale,
                         radius * scale);
}

}  // namespace engine
