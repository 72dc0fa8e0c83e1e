#pragma once

#include <string>

#include "engine/services/AdProvider.h"
#include "game/Game.h"

namespace game {

class CheckInternet;

// Starts the ads once in a run of the app, then asks for what the wrappers on its own object show.
class SdkInitializer final : public Component {
 public:
  void Awake() override;

  void InitializeAds();
  void OnInitializationComplete();
  void OnInitializationFailed(AdError error, const std::string& message);

  std::string _androidGameId = "vantrel";
  bool _testMode = true;
  std::string _gameId;
  // Optional: the warning to raise when the service cannot be started.
  Ref<CheckInternet> _checkInternet;
};

}  // namespace game
