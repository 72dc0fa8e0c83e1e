// Between the engine's vectors and Bullet's. Only this folder's own files include it.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 ToBullet(const Vec3& vector) { return {vector.x, vector.y, vector.z}; }
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
  return btTransform{btQuaternion{rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position)};
}
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Transform FromBullet(const btTransform& transform) {
  const btQuaternion rotation = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat{rotation.w(), rotation.x(), rotation.y(), rotation.z()}};
}

}  // namespace engine
