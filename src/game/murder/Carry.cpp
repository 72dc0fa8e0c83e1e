#include "game/murder/Carry.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/HeldBody.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/Prompt.h"

namespace game {
namespace {

// Seconds after she lifts a body before she may put it down, so the press that lifted it doesn't drop it.
constexpr float kDropLockSeconds = 1;
// At a run she holds the body higher against her, where it doesn't swing into her legs.
constexpr Vec3 kRunningCarryPos{0.139f, -0.614f, 0.678f};
constexpr Vec3 kRunningCarryDirection{1.451f, -0.7f, -0.176f};

}  // namespace

void Carry::Start() {
  _player = GetScene().FindWithTag(tag::kPlayer);
  CarryPos = GetScene().FindWithTag(tag::kCarryPos);
  CarryDirection = GetScene().FindWithTag(tag::kCarryDirection);
  if (CarryPos) _inicialCarryPos = CarryPos->LocalPosition();
  if (CarryDirection) _inicialCarryDirection = CarryDirection->LocalPosition();
}

void Carry::Update() {
  if (!isCarry) return;
  FollowHoldingPoint();
  if (_time == 1 && LetGoIsHeld(Use<Input>(), _player.Get())) StopCarry();
  PlaceHoldingPoints();
}

// Lifting a body takes her hands: whatever weapon she held is put away.
void Carry::StartCarry() {
  _time = 0;
  isCarry = true;
  Prompt::_promptFloat = 0;
  Prompt::_promptBool = false;
  SetFlags(true);
  if (auto* animator = Get<Animator>()) animator->SetEnabled(true);
  if (auto* weapons = _player ? _player->Get<WeaponInventory>() : nullptr) weapons->PutAwayWeapon();
  StartSequence(waitTime());
}

// Her arms let go, and the body falls as a ragdoll from the pose it was carried in.
void Carry::StopCarry() {
  isCarry = false;
  Prompt::_promptFloat = 0;
  SetFlags(false);
  if (auto* animator = Get<Animator>()) animator->SetEnabled(false);
}

Sequence Carry::waitTime() {
  _time = 0;
  co_await Seconds{kDropLockSeconds};
  _time = 1;
}

void Carry::FollowHoldingPoint() {
  if (!CarryPos || !CarryDirection) return;
  Owner().SetPosition(CarryPos->Position());
  Owner().LookAt(CarryDirection->Position());
}

void Carry::PlaceHoldingPoints() {
  if (!CarryPos || !CarryDirection) return;
  const auto* animator = _player ? _player->Get<Animator>() : nullptr;
  const bool running = animator && animator->GetBool("Run");
  CarryPos->SetLocalPosition(running ? kRunningCarryPos : _inicialCarryPos);
  CarryDirection->SetLocalPosition(running ? kRunningCarryDirection : _inicialCarryDirection);
}

// Both poses follow the flag: hers, with her arms full, and the body's, lying across them.
void Carry::SetFlags(bool carrying) {
  ConfigGame::isInteracting = carrying;
  ConfigGame::isCarry = carrying;
  if (auto* animator = Get<Animator>()) animator->SetBool("Carry", carrying);
  if (auto* animator = _player ? _player->Get<Animator>() : nullptr) animator->SetBool("Carry", carrying);
}

}  // namespace game
