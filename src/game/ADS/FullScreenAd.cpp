#include "game/ADS/FullScreenAd.h"

#include "engine/core/Log.h"
#include "engine/services/Ads.h"
#include "engine/storage/SavedValues.h"
#include "game/customisation/StoreOutfit.h"

namespace game {

void FullScreenAd::SetReward(StoreOutfit& outfit) {
  _reward = outfit;
  _rewardKey = outfit.OutfitName;
}

void FullScreenAd::Load() {
  auto& ads = _engine.Use<Ads>();
  if (ads.HasProvider()) ads.Provider().Load(_unit, shared_from_this());
}

void FullScreenAd::Show() {
  auto& ads = _engine.Use<Ads>();
  if (ads.HasProvider()) ads.Provider().Show(_unit, shared_from_this());
}

void FullScreenAd::OnAdShowFailure(const std::string& unit, AdError error, const std::string& message) {
  Log("Error showing Ad Unit " + unit + ": " + Describe(error, message));
}

// Any ending pays, a skipped one too. When the shop has gone by then, the item is unlocked all the same.
void FullScreenAd::OnAdShowComplete(const std::string& /*unit*/, AdCompletion /*completion*/) {
  if (_reward) {
    _reward->OnBuyConfirm();
  } else if (!_rewardKey.empty()) {
    _engine.Use<SavedValues>().SetInt(_rewardKey, 1);
  }
}

std::string FullScreenAd::Describe(AdError error, const std::string& message) {
  return std::string{NameOf(error)} + " - " + message;
}

}  // namespace game
