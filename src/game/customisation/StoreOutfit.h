#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "game/Game.h"

namespace game {

// One item of the wardrobe's shop, on its button: watching an ad unlocks it, and a second press puts it on.
class StoreOutfit final : public Component {
 public:
  void Start() override;
  void Update() override;

  void ButtonClick();
  void OnBuy();
  // The ad has ended.
  void OnBuyConfirm();
  void OnPurchased();
  // She wears it now, or moves by it.
  bool IsWorn() const;

  // Also the key under which the item is saved as unlocked.
  std::string OutfitName;
  int id = 0;
  // With none of these set the item is an outfit.
  bool isHair = false;
  bool isHat = false;
  bool isFace = false;
  bool isAnimPack = false;
  // What the button's second child shows once the item is unlocked. Until then it shows its picture in greys.
  Sprite useSprite;
  // Shown while the item is locked, and while she wears it.
  Ref<Object> lockMark;
  Ref<Object> wornMark;
  Ref<Object> Player;
  bool Purchased = false;
};

}  // namespace game
