#include "game/murder/PullRagdoll.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Buttons.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/HeldBody.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/PkyController.h"
#include "game/player/Prompt.h"

namespace game {
namespace {

// She turns this many times more slowly while she drags, and afterwards with this smoothing, in seconds.
constexpr float kDragTurnFactor = 2.5f;
constexpr float kTurnAfterDrag = 0.15f;
// After a moment her grip tightens: the hands are pulled faster toward hers.
constexpr float kGripTightensAfter = 2;
constexpr float kLooseGrip = 1;
constexpr float kTightGrip = 0.3f;
// Metres a second: the fastest that her pull moves a hand. The tight grip asks for more than a step can give,
// and a hand flung that hard would throw the whole body about.
constexpr float kMaxHandSpeed = 3;
// Metres between her hand and the body's, and for how many physics steps: farther than this for that long,
// the body is caught on something that she has gone round, and is brought over it to her.
constexpr float kSnagDistance = 1.2f;
constexpr int kSnagSteps = 25;
// The trail of her first drag: the first pool after a moment, then one a second.
constexpr float kFirstPoolSeconds = 2;
constexpr float kPoolSeconds = 1;
constexpr int kPoolCount = 9;

bool IsHand(const Rigidbody& body) {
  const std::string& name = body.Owner().Name();
  return name == "RightHand" || name == "LeftHand";
}

}  // namespace

void PullRagdoll::Start() { Player = GetScene().FindWithTag(tag::kPlayer); }

// The hands go to hers at the pace of her grip, passing through her as they come.
void PullRagdoll::FixedUpdate() {
  if (!isDrag || !PlayerRighthand) return;
  const Vec3 grip = PlayerRighthand->Position();
  Vec3 lag{0};
  for (Rigidbody* hand : Hands()) {
    PullHand(*hand, grip);
    const Vec3 gap = grip - hand->Owner().Position();
    if (glm::length(gap) > glm::length(lag)) lag = gap;
  }
  FreeIfSnagged(lag);
  if (Object* hips = Owner().FindBelow("Hips")) {
    const float floor = Player ? Player->Position().y : hips->Position().y;
    bloodpoolpos = {hips->Position().x, floor, hips->Position().z};
  }
}

// Arming herself or breaking into a run lets go of the body, as the usual inputs do.
void PullRagdoll::Update() {
  _timePrompt = Clamp01(_timePrompt);
  if (!isDrag) return;
  const auto& input = Use<Input>();
  if (WeaponInventory::isArmed || input.Virtual(button::kRun).held) FinishPull();
  if (LetGoIsHeld(input, Player.Get())) FinishPull();
}

void PullRagdoll::StartPull(const std::vector<Ref<Rigidbody>>& r) {
  Prompt::_promptBool = false;
  Prompt::_promptFloat = 0;
  _rb = r;
  _timePrompt = 0;
  _snaggedSteps = 0;
  if (auto* animator = Player ? Player->Get<Animator>() : nullptr) animator->SetBool("Drag", true);
  isDrag = true;
  ConfigGame::isInteracting = true;
  ConfigGame::isPushing = true;
  if (auto* weapons = Player ? Player->Get<WeaponInventory>() : nullptr) weapons->PutAwayWeapon();
  if (auto* controller = Player ? Player->Get<PkyController>() : nullptr)
    controller->TurnSmoothTime *= kDragTurnFactor;
  StartSequence(WaitSpeedChange());
  if (!isBloodPoolEnable) {
    StartSequence(DisableBloodPool());
    isBloodPoolEnable = true;
  }
}

// She lets go. Her turns stay a little slower than before her first drag.
void PullRagdoll::FinishPull() {
  _timePrompt = 0;
  if (auto* animator = Player ? Player->Get<Animator>() : nullptr) animator->SetBool("Drag", false);
  isDrag = false;
  ConfigGame::isInteracting = false;
  ConfigGame::isPushing = false;
  SetHandsPassing(false);
  if (auto* controller = Player ? Player->Get<PkyController>() : nullptr)
    controller->TurnSmoothTime = kTurnAfterDrag;
  speedDir = kLooseGrip;
}

Sequence PullRagdoll::WaitSpeedChange() {
  co_await Seconds{kGripTightensAfter};
  speedDir = kTightGrip;
}

// The trail goes on to its end even if she lets go sooner: the rest of it pools where the body was left.
Sequence PullRagdoll::DisableBloodPool() {
  co_await Seconds{kFirstPoolSeconds};
  for (int pool = 0; pool < kPoolCount; ++pool) {
    if (BloodPoolTemplate) GetScene().Instantiate(BloodPoolTemplate, bloodpoolpos);
    co_await Seconds{kPoolSeconds};
  }
}

std::vector<Rigidbody*> PullRagdoll::Hands() const {
  std::vector<Rigidbody*> hands;
  for (const Ref<Rigidbody>& body : _rb) {
    if (body && IsHand(*body)) hands.push_back(body.Get());
  }
  return hands;
}

// At a loose grip the hand would reach hers in one step; a tight grip asks for more, up to what a hand can
// take.
void PullRagdoll::PullHand(Rigidbody& hand, const Vec3& grip) {
  Vec3 velocity = (grip - hand.Owner().Position()) / (speedDir * Time::kFixedDelta);
  const float speed = glm::length(velocity);
  if (speed > kMaxHandSpeed) velocity *= kMaxHandSpeed / speed;
  hand.SetVelocity(velocity);
  if (auto* box = hand.Get<BoxCollider>()) box->isTrigger = true;
}

// A body that the pull can no longer bring along is lifted, whole, to where her hand is.
void PullRagdoll::FreeIfSnagged(const Vec3& lag) {
  _snaggedSteps = glm::length(lag) > kSnagDistance ? _snaggedSteps + 1 : 0;
  if (_snaggedSteps < kSnagSteps || _rb.empty() || !_rb.front()) return;
  _snaggedSteps = 0;
  Object& hips = _rb.front()->Owner();
  hips.SetPosition(hips.Position() + lag);
}

void PullRagdoll::SetHandsPassing(bool passing) {
  for (Rigidbody* hand : Hands()) {
    if (auto* box = hand->Get<BoxCollider>()) box->isTrigger = passing;
  }
}

}  // namespace game
