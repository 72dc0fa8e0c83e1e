/*
 * Clears the tallies at the start, turns a call into a running countdown, and on arrival fixes the
 * evidence in statics before the screen goes black and the police scene loads.
 */
#include "game/murder/PoliceSchool.h"

#include "engine/core/RunState.h"
#include "engine/core/SceneLoader.h"
#include "game/frame/DayCycle.h"
#include "game/murder/BloodManager.h"
#include "game/murder/Countdown.h"

namespace game {
namespace {

constexpr float kBlackSeconds = 2;

const RunState kRunState{PoliceSchool::RovizTotalKill, PoliceSchool::BodiesInWater,
                         PoliceSchool::bodiesInSchool, PoliceSchool::PlayerWithBlood};

}  // namespace

void PoliceSchool::Start() {
  RovizTotalKill = 0;
  BodiesInWater = 0;
  bodiesInSchool = 0;
  PlayerWithBlood = false;
}

void PoliceSchool::CallPolice() {
  if (isPoliceCalled || DayCycle::Is(phase::kAfterSchool)) return;
  _countdown->Owner().SetActive(true);
  isPoliceCalled = true;
}

void PoliceSchool::PoliceArrive() {
  if (isPoliceArrived) return;
  PlayerWithBlood = BloodManager::_blood > 0;
  // With 3 killed and 1 in the water this leaves 2; with none killed and 1 in the water it gives
  // -1.
  bodiesInSchool = RovizTotalKill - BodiesInWater;
  StartSequence(TimerPoliceArrive());
  isPoliceArrived = true;
}

Sequence PoliceSchool::TimerPoliceArrive() {
  BlackScreen->SetActive(true);
  co_await Seconds{kBlackSeconds};
  Use<SceneLoader>().Load("PoliceScene");
}

}  // namespace game
