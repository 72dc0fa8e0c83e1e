#include "game/murder/Carry.h"

#include "engine/animation/Animator.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"

namespace game {
namespace {

void SetPlayerFlag(Scene& scene, bool carrying) {
  if (Object* player = scene.FindWithTag(tag::kPlayer)) {
    if (auto* animator = player->Get<Animator>()) animator->SetBool("Carry", carrying);
  }
}

}  // namespace

void Carry::Start() {
  CarryPos = GetScene().FindWithTag(tag::kCarryPos);
  CarryDirection = GetScene().FindWithTag(tag::kCarryDirection);
  if (CarryPos) _inicialCarryPos = CarryPos->LocalPosition();
  if (CarryDirection) _inicialCarryDirection = CarryDirection->LocalPosition();
}

void Carry::Update() {}

void Carry::StartCarry() {
  isCarry = true;
  ConfigGame::isInteracting = true;
  ConfigGame::isCarry = true;
  SetPlayerFlag(GetScene(), true);
}

void Carry::StopCarry() {
  isCarry = false;
  ConfigGame::isInteracting = false;
  ConfigGame::isCarry = false;
  SetPlayerFlag(GetScene(), false);
}

}  // namespace game
