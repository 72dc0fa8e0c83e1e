#include "game/ADS/InterstitialAds.h"

#include "engine/core/Log.h"
#include "game/ADS/CheckInternet.h"
#include "game/ADS/FullScreenAd.h"
#include "game/customisation/StoreOutfit.h"

namespace game {
namespace {

// Answers for one interstitial unit. It outlives the scene that asked, so that an ad requested on the way
// out of a scene still shows over the next one.
class Interstitial final : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;

  void OnAdLoaded(const std::string& /*unit*/) override {
    Log("Showing Ad: " + Unit());
    Show();
  }

  void OnAdFailedToLoad(const std::string& unit, AdError error, const std::string& message) override {
    Log("Error loading Ad Unit: " + unit + " - " + Describe(error, message));
    Warn();
  }

  void OnAdShowFailure(const std::string& unit, AdError error, const std::string& message) override {
    FullScreenAd::OnAdShowFailure(unit, error, message);
    Warn();
  }

  // Counts as absent once its scene has gone.
  Ref<CheckInternet> warning;

 private:
  void Warn() const {
    if (warning) warning->WithoutInternet();
  }
};

}  // namespace

// This game has no iPhone build, so every platform that it runs on takes the Android unit.
void InterstitialAds::Awake() {
  _adUnitId = _androidAdUnitId;
  _ad = std::make_shared<Interstitial>(GetScene().GetEngine(), _adUnitId);
}

void InterstitialAds::Start() {
  if (LoadAdOnStart) LoadAd();
}

void InterstitialAds::LoadAd() {
  Log("Loading Ad: " + _adUnitId);
  auto& ad = static_cast<Interstitial&>(*_ad);
  ad.warning = _checkNet;
  if (storeOutfit) ad.SetReward(*storeOutfit);
  ad.Load();
}

void InterstitialAds::BuyOutfit(StoreOutfit& outfit) {
  storeOutfit = outfit;
  LoadAd();
}

}  // namespace game
