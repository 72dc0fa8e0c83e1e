#include "game/chapters/ArisuScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/RunState.h"
#include "engine/navigation/NavAgent.h"
#include "game/frame/PlayerDesk.h"
#include "game/frame/RivalScript.h"
#include "game/murder/KillScriptSolo.h"
#include "game/player/UniversalInteract.h"
#include "game/students/TalkNpc.h"

namespace game {
namespace {

const RunState kRunState{ArisuScript::currentPhase};

// Seconds: the racks tip before they reach her, and she has fallen before she is laid where they left her.
constexpr float kRacksReachHer = 0.1f;
constexpr float kBodySettles = 0.3f;

enum Phase { kStart, kToLibrary, kReading, kCrushed };

}  // namespace

void ArisuScript::Start() {
  agent = Require<NavAgent>();
  currentPhase = kStart;
  arisuInLibrary = false;
  arisuDead = false;
}

void ArisuScript::LunchTime() {
  Require<TalkNpc>().SetEnabled(false);
  agent->SetDestination(libraryWaypoint);
  currentPhase = kToLibrary;
}

void ArisuScript::ArisuLibraryTrigger() {
  const bool reachable = arisuInLibrary && !arisuDead;
  if (playerLibraryTrigger) playerLibraryTrigger->SetEnabled(reachable);
  if (reachable) currentPhase = kReading;
}

void ArisuScript::BooksFall() {
  arisuDead = true;
  StartSequence(Accident());
}

Sequence ArisuScript::Accident() {
  if (playerLibraryTrigger) playerLibraryTrigger->SetEnabled(false);
  for (const Ref<Object>& rack : bookRacks) {
    if (auto* fall = rack ? rack->Get<Animator>() : nullptr) fall->SetEnabled(true);
  }
  co_await Seconds{kRacksReachHer};
  // No body to hide after an accident: the banner that her death brings up sends her to class.
  const auto* rival = Get<RivalScript>();
  if (rival && rival->chapterManager && !accidentObjective.Key().empty())
    rival->chapterManager->SetStageText(ChapterManager::kRivalDead, accidentObjective);
  Require<KillScriptSolo>().InstaKill();
  co_await Seconds{kBodySettles};
  Owner().SetPosition(arisuDeadPos);
  if (pelvis) pelvis->SetPosition(Owner().Position());
  if (playerDesk) playerDesk->PoliceNotAvailable = true;
  currentPhase = kCrushed;
}

}  // namespace game
