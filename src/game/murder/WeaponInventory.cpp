#include "game/murder/WeaponInventory.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/RunState.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/Buttons.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/WeaponIcon.h"
#include "game/students/Senpai.h"

namespace game {
namespace {

const RunState kRunState{WeaponInventory::_weapons, WeaponInventory::isArmed, WeaponInventory::isChainsaw};

constexpr std::string_view kEmptyHand = "Hand";
// The selections in the order of the keys 1 to 4; a slot's number is its place here.
constexpr std::array<std::string_view, 4> kSelections{kEmptyHand, "Right", "Back", "Left"};
constexpr std::array<Key, 4> kSelectionKeys{Key::k1, Key::k2, Key::k3, Key::k4};

// 0 for her empty hand, else 1 to 3; -1 for a name that is none of them.
int SlotNamed(std::string_view name) {
  for (std::size_t slot = 0; slot < kSelections.size(); ++slot) {
    if (kSelections[slot] == name) return static_cast<int>(slot);
  }
  return -1;
}

}  // namespace

void WeaponInventory::Start() {
  _weaponString = kEmptyHand;
  isArmed = false;
  _weapons.clear();
  DoAnim();
}

// While she is busy, or too shy with her senpai near, the pad and the keys change nothing; what she carries
// is still shown, and the selection still decides what is in her hand.
void WeaponInventory::Update() {
  if (!ConfigGame::isInteracting && !Senpai::ActiveNear) {
    MirrorOnTouchScreen();
    ReadSelection();
  }
  WeaponInv();
  ArmFromSelection();
  isChainsaw = _chainsawObject && _chainsawObject->IsActive();
}

// Nothing she carried outlives the school.
void WeaponInventory::OnDestroy() {
  _weapons.clear();
  isArmed = false;
  isChainsaw = false;
}

void WeaponInventory::PutAwayWeapon() {
  if (_weaponString == kEmptyHand) return;
  _weaponString = kEmptyHand;
  DoAnim();
  if (_image) _image->sprite = up;
}

void WeaponInventory::DoAnim() {
  StopAllSequences();
  DisableWeapon();
  if (ConfigGame::isMobile) return;
  ShowIndicator(true);
  StartSequence(Wait());
}

// A slot button on a phone works even while she is busy, and shows no indicator.
void WeaponInventory::MobileChange(std::string_view InvName) {
  DisableWeapon();
  const int slot = SlotNamed(InvName);
  if (slot < 0) return;
  if (_image) _image->sprite = PictureOf(slot);
  _weaponString = InvName;
}

// Up and down on the pad, then right and left, then the first of the keys 1 to 4 that went down. A direction
// that is held selects again every frame.
void WeaponInventory::ReadSelection() {
  const auto& input = Use<Input>();
  CheckX = input.Axis(axis::kDpadHorizontal);
  CheckY = input.Axis(axis::kDpadVertical);
  isCheckIsArmed = isArmed;
  if (CheckY > 0) {
    Select("Hand", up);
  } else if (CheckY < 0) {
    Select("Back", back);
  }
  if (CheckX > 0) {
    Select("Right", right);
  } else if (CheckX < 0) {
    Select("Left", left);
  }
  for (std::size_t slot = 0; slot < kSelections.size(); ++slot) {
    if (!input.Direct(kSelectionKeys[slot]).down) continue;
    Select(kSelections[slot], PictureOf(static_cast<int>(slot)));
    break;
  }
}

void WeaponInventory::Select(std::string_view name, const Sprite& picture) {
  if (_image) _image->sprite = picture;
  _weaponString = name;
  DoAnim();
}

const Sprite& WeaponInventory::PictureOf(int slot) const {
  const Sprite* pictures[] = {&up, &right, &back, &left};
  return *pictures[slot];
}

void WeaponInventory::MirrorOnTouchScreen() {
  const std::pair<const Ref<Image>*, const Ref<Image>*> copies[] = {{&_image, &_imageMobile},
                                                                    {&rightImg, &rightImgMobile},
                                                                    {&backImg, &backImgMobile},
                                                                    {&leftImg, &leftImgMobile}};
  for (const auto& [shown, copy] : copies) {
    if (!*shown || !*copy) continue;
    (*copy)->sprite = (*shown)->sprite;
    (*copy)->SetEnabled((*shown)->IsEnabled());
  }
}

// Each filled slot shows its weapon's picture and tells it its number. It never hides an icon.
void WeaponInventory::WeaponInv() {
  const std::size_t carried = _weapons.size();
  if (carried <= kSlotCount) {
    HaveR = carried >= 1;
    HaveB = carried >= 2;
    HaveL = carried >= 3;
  }
  const Ref<Image>* icons[] = {&rightImg, &backImg, &leftImg};
  for (std::size_t slot = 0; slot < std::min(carried, kSlotCount); ++slot) {
    auto* icon = _weapons[slot] ? _weapons[slot]->Get<WeaponIcon>() : nullptr;
    if (!icon) continue;
    if (const Ref<Image>& image = *icons[slot]) {
      image->sprite = icon->_sprite;
      image->SetEnabled(true);
    }
    icon->SetSlot(static_cast<int>(slot) + 1);
  }
}

// A filled slot puts its weapon in her hand; an empty one, like "Hand", leaves it empty.
void WeaponInventory::ArmFromSelection() {
  const int slot = SlotNamed(_weaponString);
  if (slot < 0) return;
  const bool filled = slot > 0 && _weapons.size() >= static_cast<std::size_t>(slot);
  if (filled && _weapons[slot - 1]) _weapons[slot - 1]->SetActive(true);
  if (auto* animator = Get<Animator>()) animator->SetBool("CloseHand", filled);
  isArmed = filled;
}

void WeaponInventory::DisableWeapon() {
  for (const Ref<Object>& weapon : _weapons) {
    if (weapon) weapon->SetActive(false);
  }
  for (const Ref<Image>* icon : {&rightImg, &backImg, &leftImg}) {
    if (*icon) (*icon)->SetEnabled(false);
  }
}

void WeaponInventory::ShowIndicator(bool shown) {
  if (!_image) return;
  if (auto* animator = _image->Owner().Get<Animator>()) animator->SetBool("Show", shown);
}

Sequence WeaponInventory::Wait() {
  co_await RealSeconds{WaitHide};
  ShowIndicator(false);
}

void PutAwayWeapon(Object& player) {
  if (auto* inventory = player.Get<WeaponInventory>()) inventory->PutAwayWeapon();
}

}  // namespace game
