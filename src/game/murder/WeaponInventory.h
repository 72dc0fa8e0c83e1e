#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Game.h"

namespace engine {
class Image;
}

namespace game {

// The player's three weapon slots, named after the D-pad ("Right", "Back", "Left"), and her empty "Hand".
class WeaponInventory final : public Component {
 public:
  static constexpr std::size_t kSlotCount = 3;

  // The hand objects of the weapons she carries, in the order she took them.
  static inline std::vector<Ref<Object>> _weapons;
  static inline bool isArmed = false;
  static inline bool isChainsaw = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Empties her hand; she counts as unarmed from the inventory's next frame.
  void PutAwayWeapon();
  // Hides what she holds and, on the desktop, shows the slots for a moment.
  void DoAnim();
  // For the on-screen slot buttons.
  void MobileChange(std::string_view InvName);

  // The indicator's picture for each selection.
  Sprite up, right, back, left;
  // The indicator's object has an Animator with the bool "Show".
  Ref<Image> _image, rightImg, backImg, leftImg;
  Ref<Image> _imageMobile, rightImgMobile, backImgMobile, leftImgMobile;
  Ref<Object> _chainsawObject;
  // Real seconds for which the indicator stays up.
  float WaitHide = 3;

  std::string _weaponString = "Hand";
  // What the last frame saw, for whoever shows the slots.
  bool HaveR = false, HaveB = false, HaveL = false;
  bool isCheckIsArmed = false;
  float CheckX = 0, CheckY = 0;

 private:
  void ReadSelection();
  void Select(std::string_view name, const Sprite& picture);
  // The indicator's picture for "Hand" (0) and the slots 1 to 3.
  const Sprite& PictureOf(int slot) const;
  void MirrorOnTouchScreen();
  void WeaponInv();
  void ArmFromSelection();
  void DisableWeapon();
  void ShowIndicator(bool shown);
  Sequence Wait();
};

// The same for whoever has only the player at hand; nothing happens in a scene where she has no inventory.
void PutAwayWeapon(Object& player);

}  // namespace game
