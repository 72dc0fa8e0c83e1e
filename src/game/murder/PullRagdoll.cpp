#include "game/murder/PullRagdoll.h"

#include "engine/animation/Animator.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"

namespace game {

void PullRagdoll::Start() { Player = GetScene().FindWithTag(tag::kPlayer); }

void PullRagdoll::FixedUpdate() {}

void PullRagdoll::Update() {}

void PullRagdoll::StartPull(const std::vector<Ref<Rigidbody>>& r) {
  _rb = r;
  isDrag = true;
  ConfigGame::isInteracting = true;
  ConfigGame::isPushing = true;
  if (auto* animator = Player ? Player->Get<Animator>() : nullptr) animator->SetBool("Drag", true);
}

void PullRagdoll::FinishPull() {
  isDrag = false;
  ConfigGame::isInteracting = false;
  ConfigGame::isPushing = false;
  if (auto* animator = Player ? Player->Get<Animator>() : nullptr) animator->SetBool("Drag", false);
}

}  // namespace game
