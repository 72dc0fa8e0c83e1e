/*
 * Runs two strands that meet at the end: Dav's movement, checked by distance in Update during
 * lunch, and the player's three steps, which arrive as calls. LunchTime sends her to the changing
 * spot, LeaveBag starts her laps, and each point reached picks the next. Each player step but the
 * last switches on the interactable of the one after it. Only the phase set by the last lets her
 * nearness to the player start the storeroom sequence.
 */
#include "game/chapters/DavScript.h"

#include "engine/core/RunState.h"
#include "engine/core/SceneLoader.h"
#include "engine/navigation/NavAgent.h"
#include "game/Movement.h"
#include "game/chapters/DavBag.h"
#include "game/customisation/ChooseUniform.h"
#include "game/customisation/SetUniform.h"
#include "game/frame/DayCycle.h"
#include "game/murder/KillScriptSolo.h"
#include "game/player/UniversalInteract.h"
#include "game/students/TalkNpc.h"

namespace game {
namespace {

const RunState kRunState{DavScript::currentPhase};

// Metres, straight from one to the other.
constexpr float kNear = 1;
// Metres a second.
constexpr float kToTheGym = 3;
constexpr float kRunning = 4;
constexpr float kChangingSeconds = 2;
constexpr float kFadeSeconds = 2;
constexpr int kChangingSpot = 0;
constexpr int kFirstLapPoint = 1;
constexpr int kLapPoints = 4;

enum Phase { kStart, kToGym, kRunningLaps, kPhoneTaken, kBroomTaken, kDoorBarred };

}  // namespace

void DavScript::Start() {
  agent = Require<NavAgent>();
  DavBag::TakeDavSmartphone = false;
  currentPhase = kStart;
  lookTo = false;
}

void DavScript::LunchTime() {
  agent->speed = kToTheGym;
  agent->SetDestination(GymWaypoints[kChangingSpot]->Position());
  Require<TalkNpc>().SetEnabled(false);
  currentPhase = kToGym;
}

void DavScript::Update() {
  if (!DayCycle::Is(phase::kLunchTime)) return;
  // She stays within reach of the spot for many frames while changing; without isLeaveBag each of
  // them would start another lap sequence.
  if (IsNear(*GymWaypoints[kChangingSpot]) && !isLeaveBag) {
    LeaveBag();
    isLeaveBag = true;
  }
  // startRun comes on together with the first lap point, so this never tests against the changing
  // spot at index 0.
  if (startRun && IsNear(*GymWaypoints[static_cast<std::size_t>(currentWaypointRun)])) NextLapPoint();
  if (currentPhase == kDoorBarred && IsNear(*Player) && !isTalkDav) {
    TalkToDav();
    isTalkDav = true;
  }
  if (lookTo) Owner().LookAt(Player->Position());
}

void DavScript::LeaveBag() {
  SchoolUniform().SetActive(false);
  GymUniform->SetActive(true);
  DavBagObject->SetActive(true);
  currentPhase = kRunningLaps;
  StartSequence(StartLaps());
}

Sequence DavScript::StartLaps() {
  co_await Seconds{kChangingSeconds};
  agent->speed = kRunning;
  startRun = true;
  NextLapPoint();
}

// Round the ring 1, 2, 3, 4 and back to 1, for as long as lunch lasts.
void DavScript::NextLapPoint() {
  // From the initial 0 this gives 0 % 4 + 1 = 1; later 3 gives 4, and 4 gives 0 + 1 = 1.
  currentWaypointRun = currentWaypointRun % kLapPoints + kFirstLapPoint;
  agent->SetDestination(GymWaypoints[static_cast<std::size_t>(currentWaypointRun)]->Position());
}

void DavScript::TakeSmartphone() {
  // A repeated call stops here, so it can't pull currentPhase back from a later step.
  if (takedSmartphone) return;
  DavBagObject->Require<UniversalInteract>().SetEnabled(false);
  DavBroom->Require<UniversalInteract>().SetEnabled(true);
  currentPhase = kPhoneTaken;
  takedSmartphone = true;
}

void DavScript::TakeBroom() {
  if (takedBroom) return;
  DavBroom->SetActive(false);
  LeaveBroomInteract->SetEnabled(true);
  currentPhase = kBroomTaken;
  takedBroom = true;
}

void DavScript::LeaveBroom() {
  if (leavedBroom) return;
  DavBroom2->SetActive(true);
  LeaveBroomInteract->SetEnabled(false);
  currentPhase = kDoorBarred;
  leavedBroom = true;
}

// Her ending is hers to live through: a body is not taken to the storeroom.
void DavScript::TalkToDav() {
  if (IsAlive()) StartSequence(GoToStoreroom());
}

Sequence DavScript::GoToStoreroom() {
  BlackScreenFade->SetActive(true);
  // Speed 0 holds her in place, while lookTo has Update turn her to the player.
  agent->speed = 0;
  lookTo = true;
  co_await Seconds{kFadeSeconds};
  Use<SceneLoader>().Load("DavEnding");
}

void DavScript::AfterClass() {
  GymUniform->SetActive(false);
  SchoolUniform().SetActive(true);
  DavBagObject->SetActive(false);
}

bool DavScript::IsAlive() const {
  // Without a KillScriptSolo she counts as alive.
  const auto* victim = Get<KillScriptSolo>();
  return !victim || !victim->isDead;
}

bool DavScript::IsNear(const Object& place) const { return Distance(Owner(), place) < kNear; }

Object& DavScript::SchoolUniform() const {
  // LeaveBag and AfterClass both look the uniform up here, so they act on the same one as long as
  // GirlUniform doesn't change between them.
  return *Require<SetUniform>().Uniforms.at(static_cast<std::size_t>(ChooseUniform::GirlUniform));
}

}  // namespace game
