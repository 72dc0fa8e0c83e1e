#pragma once

#include "game/Game.h"

namespace game {

class ChapterManager;
class DayCycle;
class InterstitialAds;
class PoliceSchool;

// Her desk. Sitting through a class, behind a black screen, is the only way to move the day on.
class PlayerDesk final : public Component {
 public:
  void Update() override;
  void OnTriggerStay(Collider& other) override;
  // She stands free and upright, and the day still has a class: holding "Interact" here would seat her.
  bool CanSitDown() const;

  Ref<Object> _player;
  Ref<Object> _interactPrompt;
  Ref<Object> _blackScreen;
  Ref<Object> _effect;
  Ref<DayCycle> _dayCycle;
  // The seat, and what she faces from it.
  Ref<Object> PlayerPos;
  Ref<Object> PlayerLook;
  Ref<InterstitialAds> _ad;
  // The desk refuses her from the start of a class until shortly after it.
  bool delay = false;
  bool Studying = false;
  Ref<game::ChapterManager> ChapterManager;
  Ref<game::PoliceSchool> PoliceSchool;
  // After what looks like an accident, a class no longer brings the police.
  bool PoliceNotAvailable = false;

 private:
  Sequence StartClass();
  void SetSeated(bool seated);
  void GetUp();
  void EndClass();
  void EndSchoolDay();
  void ShowDesk(bool shown);
};

}  // namespace game
