#include "game/ADS/InterstitialAds.h"

#include "engine/core/Log.h"
#include "game/ADS/CheckInternet.h"
#include "game/ADS/FullScreenAd.h"
#include "game/customisation/StoreOutfit.h"

namespace game {
namespace {

// Shows itself the moment it has loaded, whatever unit the answer names, and raises the warning when it
// cannot, if the scene that asked is still there to show it.
class Interstitial final : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;

  // As it was at the last request.
  Ref<CheckInternet> warning;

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

 private:
  void Warn() {
    if (warning) warning->WithoutInternet();
  }
};

}  // namespace

// No build of the game runs on an iPhone, so the unit is always the first.
void InterstitialAds::Awake() {
  _adUnitId = _androidAdUnitId;
  _ad = std::make_shared<Interstitial>(GetScene().GetEngine(), _adUnitId);
}

void InterstitialAds::Start() {
  if (LoadAdOnStart) LoadAd();
}

void InterstitialAds::LoadAd() {
  Log("Loading Ad: " + _adUnitId);
  static_cast<Interstitial&>(*_ad).warning = _checkNet;
  _ad->Load();
}

void InterstitialAds::BuyOutfit(StoreOutfit& outfit) {
  storeOutfit = outfit;
  _ad->SetReward(outfit);
  LoadAd();
}

}  // namespace game
