#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;
struct Proxy;
struct Convex;

// The two layers that hold the level itself.
inline constexpr LayerMask kSceneryLayers = MaskOf(0, 1);

// A solid or a trigger volume that follows its object and is scaled with it. It takes part while it is live.
// Set its fields before the scene starts; a later change of shape takes effect when the object next moves.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  void OnEnable() override;
  void OnDisable() override;

  // The body on the same object, or null.
  Rigidbody* Body() const;
  // Part of the level: solid, on a scenery layer and without a body. It sets off no trigger.
  virtual bool IsScenery() const;
  // The two pass through each other for the rest of the scene. Triggers and queries are not affected.
  void IgnoreCollision(Collider& other);
  virtual Convex WorldShape() const = 0;

  // In the object's own space.
  Vec3 center{0};
  // A trigger blocks nothing. Both objects get trigger calls while a solid that isn't scenery overlaps it.
  bool isTrigger = false;
  // The layers whose solids a trigger notices; neither side hears of a solid from any other layer.
  LayerMask visitorLayers = kAllLayers;
  // Clear it for scenery that agents walk through, such as the leaf of a door.
  bool shapesNavMesh = true;

 private:
  friend struct Proxy;

  std::unique_ptr<Proxy> _proxy;
};

// Floors should be boxes at least 0.2 thick, or fast bodies may pass through them.
class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(const Vec3& fullSize = Vec3{1}, const Vec3& localCenter = Vec3{0}) : size(fullSize) {
    center = localCenter;
  }

  Convex WorldShape() const override;

  Vec3 size;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float sphereRadius = 0.5f, const Vec3& localCenter = Vec3{0})
      : radius(sphereRadius) {
    center = localCenter;
  }

  Convex WorldShape() const override;

  float radius;
};

class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float capsuleRadius = 0.5f, float fullHeight = 2,
                           const Vec3& localCenter = Vec3{0})
      : radius(capsuleRadius), height(fullHeight) {
    center = localCenter;
  }

  Convex WorldShape() const override;

  float radius;
  // From tip to tip.
  float height;
  // A unit vector in the object's own space.
  Vec3 axis = kUp;
};

}  // namespace engine
