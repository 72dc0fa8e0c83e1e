#include "game/ADS/SdkInitializer.h"

#include "engine/core/Log.h"
#include "engine/services/Ads.h"
#include "game/ADS/BannerAds.h"
#include "game/ADS/CheckInternet.h"
#include "game/ADS/InterstitialAds.h"
#include "game/ADS/RewardedAds.h"

namespace game {

// The same id on every platform.
void SdkInitializer::Awake() {
  _gameId = _androidGameId;
  InitializeAds();
}

// Coming back to the menu starts nothing again: no second banner, no second ad.
void SdkInitializer::InitializeAds() {
  auto& ads = Use<Ads>();
  if (!ads.HasProvider()) return;
  AdProvider& provider = ads.Provider();
  if (provider.IsInitialized() || !provider.IsSupported()) return;
  const Ref<SdkInitializer> self{*this};
  provider.Initialize(
      _gameId, _testMode,
      [self] {
        if (self) self->OnInitializationComplete();
      },
      [self](AdError error, const std::string& message) {
        if (self) self->OnInitializationFailed(error, message);
      });
}

// Only the wrappers on this very object are started.
void SdkInitializer::OnInitializationComplete() {
  Log("Ads initialization complete.");
  if (auto* interstitial = Owner().Get<InterstitialAds>()) interstitial->LoadAd();
  if (auto* rewarded = Owner().Get<RewardedAds>()) rewarded->LoadAd();
  if (auto* banner = Owner().Get<BannerAds>()) banner->LoadBanner();
}

void SdkInitializer::OnInitializationFailed(AdError error, const std::string& message) {
  Log("Ads initialization failed: " + std::string{NameOf(error)} + " - " + message);
  if (_checkInternet) _checkInternet->WithoutInternet();
}

}  // namespace game
