/*
 * Plays the police scene as one timed sequence: the findings first, then a verdict read from the
 * static evidence in PoliceSchool. Show swaps the picture and the line together, while PoseRoviz
 * sets her reaction. The sequence ends either at the continue screen or in PoliceGameOver, and the
 * two button handlers load the scene that follows.
 */
#include "game/murder/PoliceManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneLoader.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "game/frame/GoToHome.h"
#include "game/murder/PoliceSchool.h"

namespace game {
namespace {

constexpr float kTableauSeconds = 5;
constexpr float kDenialSeconds = 3;
constexpr float kSilenceSeconds = 2;
constexpr float kArrestPitch = 45;

}  // namespace

void PoliceManager::Start() { StartSequence(PoliceIE()); }

Sequence PoliceManager::PoliceIE() {
  co_await Seconds{kTableauSeconds};
  header->SetActive(false);
  text->Owner().SetActive(true);

  // A count of zero or below skips both its tableau and its wait: with both counts positive the
  // verdict comes after 15 seconds, with neither after 5.
  if (PoliceSchool::bodiesInSchool > 0) {
    Show(kBodiesFound, Localised("Police discover") + " " + std::to_string(PoliceSchool::bodiesInSchool) +
                           " " + Localised("bodies scattered around the school"));
    co_await Seconds{kTableauSeconds};
  }
  if (PoliceSchool::BodiesInWater > 0) {
    Show(kStudentsVanished, std::to_string(PoliceSchool::BodiesInWater) + " " +
                                Localised("students have vanished without a trace"));
    co_await Seconds{kTableauSeconds};
  }

  // Either verdict poses her, so she is made active before the two part.
  Player->SetActive(true);
  if (!PoliceSchool::PlayerWithBlood) {
    Show(kNoWeapon, Localised("The police did not find any murder weapon"));
    PoseRoviz("Wink", true);
    ContinueScreen->SetActive(true);
    // The sequence ends here, so this verdict never runs on into the arrest.
    co_return;
  }
  Show(kFingerprints, Localised("Police discovered Roviz's fingerprints"));
  PoseRoviz("Refuse", true);
  co_await Seconds{kDenialSeconds};
  PoseRoviz("Refuse", false);
  co_await Seconds{kSilenceSeconds};
  PoliceGameOver();
}

void PoliceManager::PoliceGameOver() {
  Show(kArrest, Localised("Roviz has been arrested"));
  _camera->SetLocalRotation(Euler(kArrestPitch, 0, 0));
  PoseRoviz("Down", true);
  GameOverScreen->SetActive(true);
}

void PoliceManager::ContinueButton() {
  GoToHome::GoHome = true;
  Use<SceneLoader>().Load("DEMO JAPAN");
}

void PoliceManager::BackMainMenu() { Use<SceneLoader>().Load("MainMenu"); }

void PoliceManager::Show(Tableau tableau, const std::string& line) {
  // All of them go off first, so that no earlier tableau stays on beside the new one.
  for (const Ref<Object>& other : Scenes) other->SetActive(false);
  Scenes[tableau]->SetActive(true);
  text->SetText(line);
}

void PoliceManager::PoseRoviz(std::string_view flag, bool on) {
  Player->Require<Animator>().SetBool(flag, on);
}

const std::string& PoliceManager::Localised(std::string_view entry) const {
  return Use<Localization>().Get("PoliceTable", entry);
}

}  // namespace game
