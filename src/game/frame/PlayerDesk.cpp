#include "game/frame/PlayerDesk.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "game/ADS/InterstitialAds.h"
#include "game/chapters/ArisuScript.h"
#include "game/frame/ChapterManager.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/frame/MainMenu.h"
#include "game/murder/PoliceSchool.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/PkyController.h"

namespace game {
namespace {

// Game seconds of black screen before the bell, and after it; then the seconds before the desk takes her
// again.
constexpr float kClassFirstHalf = 2;
constexpr float kClassSecondHalf = 2;
constexpr float kLockAfterClass = 3;
// Game seconds before the black screen lifts at which she gets up, so that the ease out of the sitting pose
// is over before she is seen again, and she is never shown sitting in the air where she stands.
constexpr float kStandUpUnseen = 0.5f;
// The share of the way to the seat covered in a second.
constexpr float kSeatGlide = 10;
// The phase of Arisu's lunch after which the afternoon class leads to her ending.
constexpr int kArisuCaught = 3;
constexpr std::string_view kArisuEnding = "ArisuEnding";

}  // namespace

void PlayerDesk::Update() {
  if (!Studying || !_player) return;
  _player->SetPosition(Lerp(_player->Position(), PlayerPos->Position(), DeltaTime() * kSeatGlide));
  _player->LookAt(PlayerLook->Position());
}

bool PlayerDesk::CanSitDown() const {
  if (!_player || DayCycle::Is(phase::kAfterSchool)) return false;
  const auto* controller = _player->Get<PkyController>();
  return !(controller && controller->isCrouch) && !ConfigGame::isInteracting && !delay;
}

// Holding "Interact" at her desk, standing and free, before the day is over, sits her down for a class.
void PlayerDesk::OnTriggerStay(Collider& other) {
  if (&other.Owner() != _player.Get() || !CanSitDown()) return;
  if (!Use<Input>().Virtual("Interact").held) return;
  StopAllSequences();
  StartSequence(StartClass());
}

Sequence PlayerDesk::StartClass() {
  SetSeated(true);
  if (DayCycle::Is(phase::kBeforeClass) || DayCycle::Is(phase::kLunchTime)) {
    if (_blackScreen) _blackScreen->SetActive(true);
    co_await Seconds{kClassFirstHalf};
    const bool afternoon = DayCycle::Is(phase::kLunchTime);
    EndClass();
    co_await Seconds{kClassSecondHalf - kStandUpUnseen};
    GetUp();
    co_await Seconds{kStandUpUnseen};
    if (_blackScreen) _blackScreen->SetActive(false);
    if (afternoon) EndSchoolDay();
  }
  SetSeated(false);
  co_await Seconds{kLockAfterClass};
  delay = false;
}

// She sits, or stands up again, her capsule out of the way while she is held at the seat.
void PlayerDesk::SetSeated(bool seated) {
  auto* controller = _player->Get<PkyController>();
  auto* capsule = _player->Get<CharacterController>();
  auto* animator = _player->Get<Animator>();
  ConfigGame::isInteracting = seated;
  Studying = seated;
  if (seated) {
    delay = true;
    // No one sits through a class with a weapon in her hand.
    PutAwayWeapon(*_player);
    if (controller) controller->SetEnabled(false);
    if (capsule) capsule->SetEnabled(false);
    if (animator) {
      animator->SetBool("Walk", false);
      animator->SetBool("Run", false);
      animator->SetBool("Sit", true);
    }
  } else {
    GetUp();
    if (capsule) capsule->SetEnabled(true);
    if (controller) controller->SetEnabled(true);
    if (_ad) _ad->LoadAd();
  }
}

// She gets up out of her chair to where she stood to sit down, the desk's own pivot, still held there.
void PlayerDesk::GetUp() {
  Studying = false;
  _player->SetPosition(Owner().Position());
  if (auto* animator = _player->Get<Animator>()) animator->SetBool("Sit", false);
}

// The bell: police who were called walk in, and the day moves on a phase.
void PlayerDesk::EndClass() {
  if (PoliceSchool && PoliceSchool->isPoliceCalled && !PoliceNotAvailable) PoliceSchool->PoliceArrive();
  const bool afternoon = DayCycle::Is(phase::kLunchTime);
  if (_dayCycle) _dayCycle->ChangeTime(afternoon ? phase::kAfterSchool : phase::kLunchTime);
  if (afternoon) ShowDesk(false);
}

// The desk has done its work for the day; the chapter hears how the day went.
void PlayerDesk::EndSchoolDay() {
  ShowDesk(false);
  if (ChapterManager && ChapterManager::currentStage == ChapterManager::kBodyInSea) {
    ChapterManager->UpdateText(ChapterManager::kDayDone);
  }
  if (MainMenu::Chapter == MainMenu::kArisuChapter && ArisuScript::currentPhase == kArisuCaught) {
    Use<SceneLoader>().Load(kArisuEnding);
  }
}

void PlayerDesk::ShowDesk(bool shown) {
  if (_interactPrompt) _interactPrompt->SetActive(shown);
  if (_effect) _effect->SetActive(shown);
}

}  // namespace game
