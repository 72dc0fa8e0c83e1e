#pragma once

#include "game/Game.h"

namespace game {

class InterstitialAds;

// The warning that the ads cannot be reached. Only a phone shows it; it stays up until one of its buttons is
// pressed.
class CheckInternet final : public Component {
 public:
  void Start() override;

  void WithoutInternet();
  // Asks for the interstitial again, and puts the warning away: it comes back if that fails too.
  void TryAgain();
  void Offline();

  Ref<Object> noConnectionWarning;
  Ref<InterstitialAds> intAds;
  // Look for the network as the scene starts.
  bool checkStart = false;
};

}  // namespace game
