/*
 * While the item is locked, a press hands it to RewardedAds, and OnBuyConfirm saves the unlock.
 * Later presses write its id into CharacterCustom or the player's animation pack. Update redraws
 * the button from Purchased and IsWorn every frame, so no other method touches the picture or the
 * marks.
 */
#include "game/customisation/StoreOutfit.h"

#include "engine/storage/SavedValues.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ADS/RewardedAds.h"
#include "game/customisation/CharacterCustom.h"
#include "game/player/PlayerAnimationPack.h"

namespace game {

void StoreOutfit::Start() {
  if (Use<SavedValues>().Has(OutfitName)) Purchased = true;
}

void StoreOutfit::Update() {
  Owner().GetInChildren<Label>()->SetText(Tr("Wardrobe", Purchased ? "Use" : "Unlock"));
  auto& picture = Owner().Child(1).Require<Image>();
  if (Purchased) picture.sprite = useSprite;
  picture.greyed = !Purchased;
  if (lockMark) lockMark->SetActive(!Purchased);
  if (wornMark) wornMark->SetActive(IsWorn());
}

// The flags are tested in an order that agrees with OnPurchased: an item marked both hair and face
// counts as a face, and one marked hair and hat as a hair.
bool StoreOutfit::IsWorn() const {
  if (isHair && !isFace) return CharacterCustom::HairId == id;
  if (isHat && !isHair) return CharacterCustom::HatsId == id;
  if (isFace) return CharacterCustom::FaceId == id;
  if (isAnimPack) return Player && Player->Require<PlayerAnimationPack>().CurrentPack() == id;
  return CharacterCustom::OutfitId == id;
}

void StoreOutfit::ButtonClick() {
  if (Purchased) {
    OnPurchased();
  } else {
    OnBuy();
  }
}

void StoreOutfit::OnBuy() { GetScene().Find<RewardedAds>()->BuyOutfit(*this); }

void StoreOutfit::OnBuyConfirm() {
  Use<SavedValues>().SetInt(OutfitName, 1);
  // Set by hand because Start, which reads the saved key, has already run.
  Purchased = true;
}

void StoreOutfit::OnPurchased() {
  if (isHair && !isFace) CharacterCustom::HairId = id;
  if (isHat && !isHair) CharacterCustom::HatsId = id;
  if (isFace) CharacterCustom::FaceId = id;
  if (isHair || isHat || isFace) return;

  if (isAnimPack) {
    Player->Require<PlayerAnimationPack>().SetAnimController(id);
  } else {
    CharacterCustom::OutfitId = id;
  }
}

}  // namespace game
