#pragma once

#include <vector>

#include "engine/ui/Phrase.h"
#include "game/Game.h"
#include "game/player/PinnedWidget.h"

namespace engine {
class Label;
class OrbitRig;
}  // namespace engine

namespace game {

class ConfigGame;
class InterstitialAds;
class PauseMenu;

// Her own locker, where she changes into the outfits that she has earned. The change lasts for the day. Its
// second child is the door.
class PlayerLocker final : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // Open and close the locker's view.
  void StartCustom();
  void StopCustom();
  // Shows the selected outfit, or the stand-in if she hasn't earned it.
  void ChangeClothes();

  Ref<Object> _playerHead;
  // Her everyday clothes, what she wears over them, the five to be earned, and the stand-in.
  std::vector<Ref<Object>> _clothes;
  // One for each of the above but the stand-in.
  std::vector<Phrase> Objectives;
  int ClothesInt = 0;
  bool Locked = false;
  // The view is open.
  bool isCustom = false;
  bool isPlayerTrigger = false;

  Template _keyPlayerTemplate;
  Template _trianglePromptTemplate;
  Ref<Object> _customPanel;
  Ref<Object> _lockedIcon;
  Ref<Label> _objectiveLabel;
  Ref<ConfigGame> _configGame;
  Ref<OrbitRig> _freeLook;
  Ref<Object> CamPos, CamLook;
  Ref<InterstitialAds> _interstitialAd;

 private:
  void OfferUse();
  void MarkFromAfar();
  void Browse();
  void HoldView();
  void SwingDoor(float yaw);
  Sequence LockOut();

  Ref<Object> _player;
  // While it is open the locker waits, its view as it was, for her to come back.
  Ref<PauseMenu> _pause;
  // What she was looking at before the view opened.
  Ref<Object> _lookHeadPlayer;
  PinnedWidget _keyPlayer;
  PinnedWidget _trianglePrompt;
  // A press has been taken within the last second.
  bool _time = false;
};

}  // namespace game
