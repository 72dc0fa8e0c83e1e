#include "game/player/DoorScript.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/Tags.h"

namespace game {
namespace {

bool OpensFor(const Collider& other) {
  return other.Owner().HasTag(tag::kStudent) || other.Owner().HasTag(tag::kPlayer);
}

}  // namespace

void DoorScript::Start() {
  for (Object* child : Owner().Children()) {
    for (Animator* animator : child->GetAllInChildren<Animator>()) _animator.emplace_back(animator);
  }
}

void DoorScript::Update() {
  for (const Ref<Animator>& animator : _animator) {
    if (animator) animator->SetBool("Open", open);
  }
}

// Whoever stays in the doorway holds it open, so one person leaving closes it only until the next physics
// step finds the others still there.
void DoorScript::OnTriggerStay(Collider& other) {
  if (OpensFor(other)) open = true;
}

void DoorScript::OnTriggerExit(Collider& other) {
  if (OpensFor(other)) open = false;
}

}  // namespace game
