/*
 * Runs the locker as a view that is open or closed, with isCustom as the switch. The trigger
 * callbacks record whether the player is near; Update then offers the key or marks the locker from
 * afar, and a press taken in OfferUse opens or closes the view. While it is open, Browse steps
 * through the outfits and ChangeClothes sets Locked, which keeps the view from closing on an
 * outfit not yet earned. HoldView and SwingDoor ease the player, camera and door into place over
 * many frames.
 */
#include "game/customisation/PlayerLocker.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/OrbitRig.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "game/ADS/InterstitialAds.h"
#include "game/Buttons.h"
#include "game/Movement.h"
#include "game/Tags.h"
#include "game/customisation/ObjectiveClothes.h"
#include "game/customisation/Picking.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/PauseMenu.h"
#include "game/player/PkyController.h"
#include "game/player/PlayerHeadIk.h"

namespace game {
namespace {

// Values of ClothesInt. From 2 on, each place matches the kEarned entry two lower, so the order of
// that table must follow the order of _clothes.
constexpr int kEveryday = 0, kAccessory = 1, kFirstEarned = 2;
constexpr const bool* kEarned[] = {&ObjectiveClothes::TreeKillAchievement,
                                   &ObjectiveClothes::DragBodyAchievement,
                                   &ObjectiveClothes::WalkAroundSchool, &ObjectiveClothes::ThrowBodyInSea,
                                   &ObjectiveClothes::KillAllStudents};

constexpr float kLockOutSeconds = 1;
constexpr float kOpenDoorYaw = -165;
constexpr Vec3 kStandingOffset{0, 0, 0.6f}, kPromptOffset{0, 0.5f, 0}, kMarkerOffset{0, 2.5f, 0};

bool IsBusy() {
  return ConfigGame::isNpcFollow || ConfigGame::isCarry || ConfigGame::isKilling ||
         ConfigGame::isInteracting || ConfigGame::isPushing;
}

}  // namespace

void PlayerLocker::Start() {
  _player = GetScene().FindWithTag(tag::kPlayer);
  _pause = GetScene().Find<PauseMenu>();
}

void PlayerLocker::OnTriggerStay(Collider& other) {
  if (other.Owner().HasTag(tag::kPlayer)) isPlayerTrigger = true;
}

void PlayerLocker::OnTriggerExit(Collider& other) {
  if (!other.Owner().HasTag(tag::kPlayer)) return;
  isPlayerTrigger = false;
  _keyPlayer.Remove();
}

void PlayerLocker::Update() {
  // A press on the pause panel is not meant for the locker, and the pause has the camera; the locker's
  // panel steps aside for the phone's, and comes back with its view.
  const bool paused = _pause && _pause->IsOpen();
  if (isCustom) _customPanel->SetActive(!paused);
  if (paused) {
    _keyPlayer.Remove();
    _trianglePrompt.Remove();
    return;
  }
  if (isPlayerTrigger) {
    OfferUse();
  } else {
    MarkFromAfar();
  }
  if (isCustom) {
    Browse();
    HoldView();
  }
  // Runs with the view closed too, so that the door swings shut after StopCustom.
  SwingDoor(isCustom ? kOpenDoorYaw : 0);
}

void PlayerLocker::OfferUse() {
  _trianglePrompt.Remove();
  // With the locker open its panel says what the key does, and her head is where the day's hint is read.
  if (isCustom) {
    _keyPlayer.Remove();
  } else {
    _keyPlayer.Show(GetScene(), _keyPlayerTemplate, _playerHead->Position() + kPromptOffset);
  }
  if (!Use<Input>().Virtual(button::kInteract).down || _time || IsBusy()) return;

  // The wait starts even if Locked then refuses to close the view, so the next try has to wait as
  // well.
  StartSequence(LockOut());
  if (!isCustom) {
    isCustom = true;
    StartCustom();
  } else if (!Locked) {
    isCustom = false;
    StopCustom();
  }
}

void PlayerLocker::MarkFromAfar() {
  if (Distance(*_player, Owner()) < ConfigGame::DistanceTriangleInteract) {
    _trianglePrompt.Show(GetScene(), _trianglePromptTemplate, Owner().Position() + kMarkerOffset);
  } else {
    _trianglePrompt.Remove();
  }
}

Sequence PlayerLocker::LockOut() {
  _time = true;
  co_await Seconds{kLockOutSeconds};
  _time = false;
}

void PlayerLocker::Browse() {
  const auto& input = Use<Input>();
  const bool next = input.Direct(button::kRB).down || input.Virtual(Key::kRight).down;
  const bool previous = input.Direct(button::kLB).down || input.Virtual(Key::kLeft).down;
  if (!next && !previous) return;
  ClothesInt = Stepped(ClothesInt, next, _clothes.size() - 1);
  ChangeClothes();
}

void PlayerLocker::HoldView() {
  const float share = GlideFraction(DeltaTime());
  _player->SetLocalRotation(Nlerp(_player->LocalRotation(), kNoRotation, share));
  Glide(*_player, Owner().Position() + kStandingOffset, DeltaTime());

  Object& camera = Camera::Main(GetScene())->Owner();
  Glide(camera, CamPos->Position(), DeltaTime());
  // Aims from the position the camera has just glided to, so the order of these two steps matters.
  camera.SetRotation(Slerp(camera.Rotation(), LookRotation(CamLook->Position() - camera.Position()), share));
}

void PlayerLocker::SwingDoor(float yaw) {
  Object& door = Owner().Child(1);
  const Quat target = Euler(0, yaw, 0);
  if (door.LocalRotation() != target)
    door.SetLocalRotation(Nlerp(door.LocalRotation(), target, GlideFraction(DeltaTime())));
}

void PlayerLocker::StartCustom() {
  _player->Require<PkyController>().SetEnabled(false);
  // An animator flag keeps its last value, so a walk in progress has to be ended here, or she
  // would go on walking on the spot in front of the locker.
  for (const char* flag : {"Walk", "Run", "Crouch"}) _player->Require<Animator>().SetBool(flag, false);
  // Makes the camera what her head looks at and keeps the former target for StopCustom to put
  // back. A second call before that would store the camera as the former target.
  _lookHeadPlayer =
      std::exchange(_player->Require<PlayerHeadIk>().lookObj, Camera::Main(GetScene())->Owner());
  _configGame->SwitchMouseLock(false);
  _customPanel->SetActive(true);
  _freeLook->SetEnabled(false);
}

void PlayerLocker::StopCustom() {
  _player->Require<PkyController>().SetEnabled(true);
  _player->Require<PlayerHeadIk>().lookObj = _lookHeadPlayer;
  Owner().GetInChildren<ParticleSystem>()->Play();
  if (!ConfigGame::isMobile) _configGame->SwitchMouseLock(true);
  _customPanel->SetActive(false);
  _freeLook->SetEnabled(true);
  _interstitialAd->LoadAd();
}

void PlayerLocker::ChangeClothes() {
  // Place 4 reads entry 2, WalkAroundSchool. The comparison must come first, as places 0 and 1
  // would give a negative index.
  Locked = ClothesInt >= kFirstEarned && !*kEarned[ClothesInt - kFirstEarned];
  if (ClothesInt < kFirstEarned) {
    ShowOnly(_clothes, kEveryday);
    // ShowOnly has just hidden the accessory, so place 0 switches it back on; place 1 is the
    // everyday clothes without it.
    _clothes[kAccessory]->SetActive(ClothesInt == kEveryday);
  } else {
    ShowOnly(_clothes, Locked ? static_cast<int>(_clothes.size()) - 1 : ClothesInt);
  }
  _lockedIcon->SetActive(Locked);
  _objectiveLabel->SetText(Objectives[ClothesInt]);
}

}  // namespace game
