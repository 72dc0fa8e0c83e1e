#include "game/player/SightLine.h"

#include "engine/physics/Physics.h"
#include "game/Tags.h"

namespace game {
namespace {

// Her eyes above her feet, as her targeting sees from them.
constexpr Vec3 kEyeHeight{0, 0.85f, 0};

}  // namespace

bool InHerSight(engine::Physics& physics, const Object& player, const Vec3& point, float slack) {
  const Vec3 eyes = player.Position() + kEyeHeight;
  const float reach = Distance(eyes, point) - slack;
  if (reach <= 0) return true;
  return !physics.Raycast(eyes, Normalized(point - eyes), reach, layer::kSightMask);
}

}  // namespace game
