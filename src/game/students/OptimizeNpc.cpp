#include "game/students/OptimizeNpc.h"

#include "engine/animation/Animator.h"
#include "game/Movement.h"
#include "game/Tags.h"

namespace game {
namespace {

// Metres from the player beyond which a student stands frozen in their pose.
constexpr float kAnimatedDistance = 40;

}  // namespace

void OptimizeNpc::Start() {
  animator = Get<Animator>();
  Player = GetScene().FindWithTag(tag::kPlayer);
}

void OptimizeNpc::Update() {
  if (!animator || !Player) return;
  animator->SetEnabled(Distance(Owner(), *Player) <= kAnimatedDistance);
}

}  // namespace game
