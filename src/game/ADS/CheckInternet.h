#pragma once

#include "game/Game.h"

namespace game {

class InterstitialAds;

// The warning that the ads could not be reached, with a way to try again. Only a phone shows it.
class CheckInternet final : public Component {
 public:
  void Start() override;

  void WithoutInternet();
  // The warning's buttons.
  void TryAgain();
  void Offline();

  Ref<Object> noConnectionWarning;
  Ref<InterstitialAds> intAds;
  // Looks for the network as the scene starts.
  bool checkStart = false;
};

}  // namespace game
