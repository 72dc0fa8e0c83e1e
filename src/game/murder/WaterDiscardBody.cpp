#include "game/murder/WaterDiscardBody.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Rect.h"
#include "game/Buttons.h"
#include "game/Tags.h"
#include "game/customisation/ObjectiveClothes.h"
#include "game/frame/ChapterManager.h"
#include "game/frame/RivalScript.h"
#include "game/frame/Store.h"
#include "game/murder/Carry.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/PullRagdoll.h"
#include "game/player/PkyController.h"
#include "game/player/PromptLook.h"

namespace game {
namespace {

// Seconds that each throw is staged for before the body is let go, and that it takes to sink out of sight.
constexpr float kHeaveSeconds = 0.9f;
constexpr float kTossSeconds = 0.5f;
constexpr float kSinkSeconds = 2;
// Metres. A dragged body is taken up just inland of her, and let go a metre farther out than a carried one.
constexpr float kHeaveStart = 0.5f;
constexpr float kHeaveReach = 1;
constexpr float kThrowHeight = 1.2f;
// How far above the straight way out a tossed body rises at the height of its flight.
constexpr float kTossArc = 0.8f;
constexpr float kOverHerHead = 0.5f;
// Facing the land to heave a body over her head, and facing the sea to toss one from her arms.
constexpr float kFacingLand = -90;
constexpr float kFacingSea = 90;
// Every limb weighs this while it flies, so that the figure holds together in the air.
constexpr float kFlyingLimbMass = 1;

const Carry* CarryOf(const Object& body) {
  const auto* carry = body.Get<Carry>();
  return carry && carry->IsEnabled() ? carry : nullptr;
}

const PullRagdoll* DragOf(const Object& body) {
  const auto* drag = body.Get<PullRagdoll>();
  return drag && drag->IsEnabled() ? drag : nullptr;
}

// A body that the sea has already taken has lost both, and is passed over.
bool IsInHerHands(const Object& body) {
  const Carry* carry = CarryOf(body);
  const PullRagdoll* drag = DragOf(body);
  return (carry && carry->isCarry) || (drag && drag->isDrag);
}

// The bones answer to the simulation no more: each is held where it is put.
void HoldLimbs(const Object& body) {
  const auto* victim = body.Get<KillScriptSolo>();
  if (!victim) return;
  for (const Ref<Rigidbody>& limb : victim->_rbody) {
    if (!limb) continue;
    limb->mass = kFlyingLimbMass;
    limb->useGravity = false;
    limb->isKinematic = true;
  }
}

// The skeleton's root is the first child of the body's second child: the hips.
Object* SkeletonOf(const Object& body) {
  if (body.Children().size() < 2 || body.Child(1).Children().empty()) return nullptr;
  return &body.Child(1).Child(0);
}

void BringSkeleton(Object& body) {
  if (Object* hips = SkeletonOf(body)) hips->SetPosition(body.Position());
}

// Puts a tossed body `share` of its way out, from 0 to 1.
void TossAlong(Object& body, const Vec3& from, const Vec3& to, float share) {
  if (Object* hips = SkeletonOf(body))
    hips->SetPosition(Lerp(from, to, share) + kUp * (kTossArc * 4 * share * (1 - share)));
}

void SetFlag(Object* object, std::string_view flag, bool value) {
  if (auto* animator = object ? object->Get<Animator>() : nullptr) animator->SetBool(flag, value);
}

void Freeze(Object* player, bool frozen) {
  if (auto* controller = player ? player->Get<PkyController>() : nullptr) controller->SetEnabled(!frozen);
}

}  // namespace

void WaterDiscardBody::Start() { _player = GetScene().FindWithTag(tag::kPlayer); }

void WaterDiscardBody::FixedUpdate() { _students = GetScene().FindAllWithTag(tag::kStudent); }

void WaterDiscardBody::OnTriggerStay(Collider& other) {
  if (other.Owner().Name() != tag::kPlayer) return;
  if (auto* controller = other.Owner().Get<PkyController>()) controller->onWaterTrigger = true;
  for (const Ref<Object>& student : _students) {
    if (student && IsInHerHands(*student)) onTrigger = true;
  }
}

void WaterDiscardBody::OnTriggerExit(Collider& other) {
  if (other.Owner().Name() != tag::kPlayer) return;
  if (auto* controller = other.Owner().Get<PkyController>()) controller->onWaterTrigger = false;
  onTrigger = false;
}

void WaterDiscardBody::Update() {
  if (onTrigger && Use<Input>().Virtual(button::kA).down) {
    for (const Ref<Object>& student : _students) {
      if (student && IsInHerHands(*student)) BeginThrow(*student);
    }
  }
  KeyHead();
}

// She lets go of the body as the throw begins; from now on it belongs to the sea.
void WaterDiscardBody::BeginThrow(Object& body) {
  HoldLimbs(body);
  // The button over her head has been pressed: it goes until she has another body by the water.
  onTrigger = false;
  auto* carry = body.Get<Carry>();
  auto* drag = body.Get<PullRagdoll>();
  isDrag = drag && drag->isDrag;
  if (carry && carry->isCarry) carry->StopCarry();
  if (isDrag) drag->FinishPull();
  for (Component* mover : {static_cast<Component*>(carry), static_cast<Component*>(drag)}) {
    if (!mover) continue;
    mover->SetEnabled(false);
    mover->Destroy();
  }
  // Nothing more is offered on it.
  for (PromptLook* prompt : body.GetAllInChildren<PromptLook>()) prompt->SetEnabled(false);
  StartSequence(DiscardBody(body));
}

Sequence WaterDiscardBody::DiscardBody(Ref<Object> body) {
  Freeze(_player.Get(), true);
  ObjectiveClothes::Raise(ObjectiveClothes::ThrowBodyInSea, Use<SavedValues>());
  const bool dragged = isDrag;
  if (dragged) {
    StageDraggedThrow(*body);
    co_await Seconds{kHeaveSeconds};
    if (!body) co_return;
    body->SetPosition(_player->Position() + Vec3{distance + kHeaveReach, kThrowHeight, 0});
    BringSkeleton(*body);
  } else {
    // Out of her arms and over the rail, on an arc, to where it is let go.
    _player->SetRotation(Euler(0, kFacingSea, 0));
    const Object* hips = SkeletonOf(*body);
    const Vec3 from = hips ? hips->Position() : body->Position();
    const Vec3 to = body->Position() + Vec3{distance, kThrowHeight, 0};
    for (float flown = 0; flown < kTossSeconds; flown += DeltaTime()) {
      TossAlong(*body, from, to, flown / kTossSeconds);
      co_await NextFrame{};
      if (!body) co_return;
    }
    body->SetPosition(to);
    BringSkeleton(*body);
  }
  Release(*body);
  co_await Seconds{kSinkSeconds};
  if (body) body->Destroy();
}

// She turns her back to the sea, takes the body up in front of her and heaves it over her head.
void WaterDiscardBody::StageDraggedThrow(Object& body) {
  _player->SetRotation(Euler(0, kFacingLand, 0));
  body.SetPosition(_player->Position() - kRight * kHeaveStart);
  for (const std::string_view flag : {"Walk", "Run", "Crouch", "Drag"}) SetFlag(_player.Get(), flag, false);
  SetFlag(_player.Get(), "Throwing", true);
  if (auto* animator = body.Get<Animator>()) {
    animator->SetEnabled(true);
    // Taken up in front of her as the heave begins, it is seized sitting up, not seen to rise through her
    // arms.
    animator->SkipTheEase();
    animator->SetBool("Throwing", true);
  }
  BringSkeleton(body);
  body.SetRotation(Euler(0, kFacingLand, 0));
}

// The body falls as a ragdoll, she is free again and an Emerald the richer, and a rival's fall moves the
// chapter on.
void WaterDiscardBody::Release(Object& body) {
  SetFlag(_player.Get(), "Throwing", false);
  if (auto* animator = body.Get<Animator>()) animator->SetEnabled(false);
  if (const auto* victim = body.Get<KillScriptSolo>()) {
    for (const Ref<Rigidbody>& limb : victim->_rbody) {
      if (!limb) continue;
      limb->isKinematic = false;
      limb->useGravity = true;
    }
  }
  onTrigger = false;
  Freeze(_player.Get(), false);
  ++Store::EmeraldQuantity;
  if (body.Get<RivalScript>() && chapterManager) chapterManager->UpdateText(ChapterManager::kBodyInSea);
}

void WaterDiscardBody::KeyHead() {
  if (!_keyPlayerHead) return;
  auto* rect = _keyPlayerHead->Get<Rect>();
  if (!rect) return;
  rect->opacity = onTrigger ? 1 : 0;
  const Camera* camera = Camera::Main(GetScene());
  if (!camera || !_playerHead) return;
  rect->MoveToScreenPoint(Vec2{camera->WorldToScreen(_playerHead->Position() + kUp * kOverHerHead)});
}

}  // namespace game
