/*
 * Raises and puts away the no-connection warning: at the start if `checkStart` is set and the
 * network is out, or whenever WithoutInternet is called. Off mobile that call does nothing, though
 * Start still logs it.
 */
#include "game/ADS/CheckInternet.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/ADS/InterstitialAds.h"

namespace game {

void CheckInternet::Start() {
  if (!checkStart || Use<Application>().internetReachable) return;
  WithoutInternet();
  Log("WithoutInternet");
}

void CheckInternet::WithoutInternet() {
  if (Use<Application>().IsMobile()) noConnectionWarning->SetActive(true);
}

void CheckInternet::TryAgain() {
  intAds->LoadAd();
  noConnectionWarning->SetActive(false);
}

void CheckInternet::Offline() { noConnectionWarning->SetActive(false); }

}  // namespace game
