#include "game/students/NpcHeadIk.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "game/Movement.h"
#include "game/frame/ConfigGame.h"
#include "game/player/PkyController.h"
#include "game/students/NpcMain.h"

namespace game {
namespace {

// Where the head turns from, above the feet, in metres.
constexpr Vec3 kPivot{0, 1.41f, 0};
// The head turns no farther than this share of a half turn: about 47 degrees either way.
constexpr float kTurnLimit = 0.4f;
// She has to stand closer than this, in metres.
constexpr float kNoticeDistance = 2;
// The share of the way to the wanted weight that the head turns in a second.
constexpr float kEase = 2.5f;

}  // namespace

void NpcHeadIk::Start() {
  animator = Get<Animator>();
  _student = Get<NpcMain>();
}

void NpcHeadIk::Update() {
  const float wanted = NoticesPlayer() ? 1.0f : 0.0f;
  lookWeight = Clamp01(lookWeight + (wanted - lookWeight) * kEase * DeltaTime());
}

void NpcHeadIk::OnAnimatorIK() {
  if (!animator) return;
  if (!ikActive) {
    animator->SetLookAtWeight(0);
    return;
  }
  if (!lookObj) return;
  animator->SetLookAtWeight(lookWeight);
  animator->SetLookAtPosition(lookObj->Position());
}

Quat NpcHeadIk::PivotRotation() const {
  const Transform& body = Owner().World();
  const Vec3 pivot = body.Apply(kPivot);
  return LookRotation(glm::conjugate(body.rotation) * (lookObj->Position() - pivot));
}

bool NpcHeadIk::NoticesPlayer() const {
  if (!lookObj || !_student || !_student->Player) return false;
  const Object& player = *_student->Player;
  const auto* controller = player.Get<PkyController>();
  return std::abs(PivotRotation().y) < kTurnLimit && !_student->IsDead() && !ConfigGame::isInteracting &&
         Distance(Owner(), player) < kNoticeDistance && !(controller && controller->isCrouch);
}

}  // namespace game
