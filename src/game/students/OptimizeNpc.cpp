#include "game/students/OptimizeNpc.h"

#include "engine/animation/Animator.h"
#include "game/Movement.h"
#include "game/Tags.h"
#include "game/students/NpcMain.h"

namespace game {
namespace {

// Metres from the player beyond which a student stands frozen in their pose.
constexpr float kAnimatedDistance = 40;

}  // namespace

void OptimizeNpc::Start() {
  animator = Get<Animator>();
  Player = GetScene().FindWithTag(tag::kPlayer);
  _student = Get<NpcMain>();
}

// A body is left to fall where it lies: its animator stays off, however near she comes.
void OptimizeNpc::Update() {
  if (!animator || !Player || (_student && _student->IsDead())) return;
  animator->SetEnabled(Distance(Owner(), *Player) <= kAnimatedDistance);
}

}  // namespace game
