#include "game/ADS/RewardedAds.h"

#include "engine/core/Log.h"
#include "game/ADS/FullScreenAd.h"
#include "game/customisation/StoreOutfit.h"

namespace game {
namespace {

// Plays only its own unit, and says so when it has been watched to the end.
class Rewarded final : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;

  void OnAdLoaded(const std::string& unit) override {
    Log("Ad Loaded: " + unit);
    if (unit == Unit()) Show();
  }

  void OnAdFailedToLoad(const std::string& unit, AdError error, const std::string& message) override {
    Log("Error loading Ad Unit " + unit + ": " + Describe(error, message));
  }

  void OnAdShowComplete(const std::string& unit, AdCompletion completion) override {
    FullScreenAd::OnAdShowComplete(unit, completion);
    if (unit == Unit() && completion == AdCompletion::kWatched) Log("Rewarded ad completed");
  }
};

}  // namespace

// The unit is the same on every platform.
void RewardedAds::Awake() {
  _adUnitId = _androidAdUnitId;
  _ad = std::make_shared<Rewarded>(GetScene().GetEngine(), _adUnitId);
}

void RewardedAds::BuyOutfit(StoreOutfit& outfit) {
  storeOutfit = outfit;
  _ad->SetReward(outfit);
  LoadAd();
}

void RewardedAds::LoadAd() { _ad->Load(); }

}  // namespace game
