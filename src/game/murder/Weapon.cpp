#include "game/murder/Weapon.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderable.h"
#include "game/Buttons.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/Prompt.h"
#include "game/player/PromptLook.h"

namespace game {
namespace {

// Taking a weapon fills the meter half as fast again as talking; dropping one takes half a second.
constexpr float kTakeFill = 1.5f;
constexpr float kDropDivisor = 1.5f;

// Its slot's direction on the D-pad, and its key, which is the slot's number plus one.
struct SlotInput {
  std::string_view axis;
  float sign;
  Key key;
};
constexpr SlotInput kSlotInputs[] = {{axis::kDpadHorizontal, 1, Key::k2},
                                     {axis::kDpadVertical, -1, Key::k3},
                                     {axis::kDpadHorizontal, -1, Key::k4}};

}  // namespace

// She never trips over what she has just let fall.
void Weapon::Start() {
  _player = GetScene().FindWithTag(tag::kPlayer);
  auto* herCapsule = _player ? _player->Get<Collider>() : nullptr;
  if (!herCapsule) return;
  for (Collider* collider : Owner().GetAllInChildren<Collider>()) collider->IgnoreCollision(*herCapsule);
}

// The bar shows how much of a hold is left, and empties as the hold lapses.
void Weapon::FixedUpdate() {
  if (PinnedWidget* bar = FillBar()) bar->SetFill(bar->Fill() - DeltaTime());
}

void Weapon::Update() {
  dropW = std::clamp(dropW, 0.0f, 1.0f);
  if (isTake) {
    if (IsSlotHeld()) {
      dropW += ConfigGame::PromptSpeed / kDropDivisor * DeltaTime();
      if (dropW >= 1) DropWeapon();
    } else {
      dropW = 0;
    }
  }
  if (isChainsaw && _player && _handWeapon) {
    if (auto* animator = _player->Get<Animator>()) animator->SetBool("Chainsaw", _handWeapon->IsActive());
  }
}

// With three weapons on her she has no room for a fourth, and holding on it does nothing.
void Weapon::ActivePrompt() {
  if (WeaponInventory::_weapons.size() >= WeaponInventory::kSlotCount) return;
  Prompt::Fill(kTakeFill, DeltaTime());
  ShowFill(Prompt::_promptFloat);
  if (Prompt::IsFull() && !isTake) TakeWeapon();
}

void Weapon::LightPrompt() {
  if (auto* prompt = Get<PromptLook>()) prompt->LightPrompt();
}

void Weapon::TakeWeapon() {
  dropW = 0;
  Prompt::_promptFloat = 0;
  ShowFill(0);
  WeaponInventory::_weapons.emplace_back(_handWeapon);
  InvInt = static_cast<int>(WeaponInventory::_weapons.size());
  ShowInWorld(false);
  isTake = true;
  Log("Take!");
}

// It falls from her hand. It goes by what it is, not by its slot, which may already be out of date when two
// weapons are let go in the same frame.
void Weapon::DropWeapon() {
  dropW = 0;
  if (_handWeapon) Owner().SetPosition(_handWeapon->Position());
  ShowFill(0);
  std::erase_if(WeaponInventory::_weapons,
                [&](const Ref<Object>& carried) { return carried == _handWeapon; });
  if (_handWeapon) _handWeapon->SetActive(false);
  ShowInWorld(true);
  isTake = false;
  if (isChainsaw && _player) {
    if (auto* animator = _player->Get<Animator>()) animator->SetBool("Chainsaw", false);
  }
}

bool Weapon::IsSlotHeld() const {
  if (InvInt < 1 || InvInt > static_cast<int>(std::size(kSlotInputs))) return false;
  const SlotInput& slot = kSlotInputs[InvInt - 1];
  const auto& input = Use<Input>();
  return input.Axis(slot.axis) * slot.sign > 0 || input.Virtual(slot.key).held;
}

// Taken, it keeps its place in the scene, unseen and untouchable, with its calls still running.
void Weapon::ShowInWorld(bool shown) {
  if (auto* body = Get<Rigidbody>()) body->useGravity = shown;
  if (auto* collider = Get<Collider>()) collider->SetEnabled(shown);
  for (Renderable* renderer : Owner().GetAllInChildren<Renderable>()) renderer->SetEnabled(shown);
  if (!Owner().Children().empty()) Owner().Child(0).SetActive(shown);
}

PinnedWidget* Weapon::FillBar() const {
  auto* prompt = Get<PromptLook>();
  return prompt && prompt->_promptObject ? &prompt->_promptObject : nullptr;
}

void Weapon::ShowFill(float fill) {
  if (PinnedWidget* bar = FillBar()) bar->SetFill(fill);
}

}  // namespace game
