/*
 * Settles at scene start whose canon route is open, then switches the diary and its desk
 * interactable on and off from frame to frame. RivalChapter and RinaDiary are static, so they
 * carry over between scenes.
 */
#include "game/chapters/CanonEndings.h"

#include "engine/core/RunState.h"
#include "engine/storage/SavedValues.h"
#include "game/frame/DayCycle.h"
#include "game/frame/MainMenu.h"
#include "game/player/UniversalInteract.h"

namespace game {
namespace {

const RunState kRunState{CanonEndings::RivalChapter, CanonEndings::RinaDiary};

constexpr std::string_view kFlowersKey = "Flowers";
constexpr std::string_view kSakura = "Sakura";
constexpr std::string_view kDav = "Dav";

}  // namespace

void CanonEndings::Start() {
  // Without flowers nothing is written, so a value from an earlier visit stays in force.
  if (MainMenu::Chapter == MainMenu::kSakuraChapter && Use<SavedValues>().Has(kFlowersKey)) {
    RivalChapter = kSakura;
    RinaDiary = false;
  }
  if (MainMenu::Chapter == MainMenu::kDavChapter) RivalChapter = kDav;
}

// The diary lies out only at lunch, until she has read it; read, it stays in view until lunch is over.
void CanonEndings::Update() {
  if (RivalChapter != kSakura) return;
  if (!DayCycle::Is(phase::kLunchTime)) {
    ShowDiary(false);
  } else if (!RinaDiary) {
    ShowDiary(true);
  }
}

void CanonEndings::ReadRinaDiary() {
  RinaDiary = true;
  // Only the interactable goes off; with RinaDiary set, Update leaves the diary object as it is.
  if (RinaDesk) RinaDesk->Require<UniversalInteract>().SetEnabled(false);
}

void CanonEndings::ShowDiary(bool shown) {
  if (RinaDesk) RinaDesk->Require<UniversalInteract>().SetEnabled(shown);
  if (RinaDiaryObject) RinaDiaryObject->SetActive(shown);
}

}  // namespace game
