#include "game/player/Basketball.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Buttons.h"
#include "game/frame/ConfigGame.h"
#include "game/player/Prompt.h"

namespace game {
namespace {

// Lifting and throwing fill the meter at this multiple of its usual pace.
constexpr float kFillFactor = 1.5f;
constexpr float kLockoutSeconds = 1;
// Newton seconds, straight out from her.
constexpr float kThrowImpulse = 10;
// Where the widgets float above the ball, lying and in her hand, in metres.
constexpr Vec3 kOverLyingBall{0, 1, 0};
constexpr Vec3 kOverHeldBall{0, 0.3f, 0};
// Where the ball sits against her right hand, in world axes.
constexpr Vec3 kInHand{0, 0.12f, 0.1f};

}  // namespace

void Basketball::Start() {
  VolumePrompt::Start();
  for (SphereCollider* sphere : Owner().GetAll<SphereCollider>()) {
    if (!sphere->isTrigger) {
      _solid = sphere;
      break;
    }
  }
  // She walks through the ball rather than kicking it about.
  if (_solid && _player) {
    for (Collider* collider : _player->GetAll<Collider>()) _solid->IgnoreCollision(*collider);
  }
}

// The meter fills frame by frame, after targeting has had its say about what she reaches and before the
// meter drains, so that a pick-up takes the same short hold at any frame rate.
void Basketball::Update() {
  if (isTaken) {
    pos = Owner().Position() + kOverHeldBall;
    if (_rightHand) Owner().SetPosition(_rightHand->Position() + kInHand);
    _interactObject.SetLit(true);
  } else {
    pos = Owner().Position() + kOverLyingBall;
  }
  const bool reachable = isTaken || (Trigger && !ConfigGame::isInteracting);
  if (reachable && !TimeDelay && Use<Input>().Virtual(button::kInteract).held) FillWhileHeld();
  PlaceWidgets();
}

// Someone else's business keeps her hands busy, so standing at the ball then only shows, dimmed, what she
// would do with it.
void Basketball::OnTriggerStay(Collider& other) {
  if (!IsPlayer(other)) return;
  OfferPrompt(isTaken ? "Throw" : "Pick up");
  if (ConfigGame::isInteracting && !isTaken) _interactObject.SetLit(false);
}

// The meter stays full while she holds the ball, so once the lockout is over the next press throws it.
void Basketball::FillWhileHeld() {
  Prompt::Fill(kFillFactor, DeltaTime());
  if (!Prompt::IsFull()) return;
  StartSequence(Lockout());
  SetTaken(!isTaken);
  _interactObject.SetFill(0);
}

void Basketball::SetTaken(bool taken) {
  isTaken = taken;
  ConfigGame::isInteracting = taken;
  if (_solid) _solid->SetEnabled(!taken);
  auto* body = Get<Rigidbody>();
  if (body) {
    body->useGravity = !taken;
    body->SetVelocity(Vec3{0});
  }
  if (_player) {
    if (auto* animator = _player->Get<Animator>()) animator->SetBool("Hold", taken);
  }
  if (taken || !body || !_player || !_playerHips) return;
  // However high her hips are, the ball leaves level, the way she leans.
  const Vec3 lean = Normalized(Flat(_playerHips->Position() - _player->Position()));
  body->AddImpulse(lean * kThrowImpulse);
}

Sequence Basketball::Lockout() {
  TimeDelay = true;
  co_await Seconds{kLockoutSeconds};
  TimeDelay = false;
}

}  // namespace game
