#pragma once

#include <memory>
#include <string>

#include "game/Game.h"

namespace game {

class CheckInternet;
class FullScreenAd;
class StoreOutfit;

// The full-screen ad that comes at the breaks in play: after a class, an ending, the locker or a match.
class InterstitialAds final : public Component {
 public:
  void Awake() override;
  void Start() override;

  // The ad shows itself as soon as it has loaded, over the next scene if this one has gone by then.
  void LoadAd();
  void BuyOutfit(StoreOutfit& outfit);

  std::string _androidAdUnitId = "Interstitial_Android";
  std::string _iOsAdUnitId = "Interstitial_iOS";
  std::string _adUnitId;
  bool LoadAdOnStart = false;
  Ref<StoreOutfit> storeOutfit;
  // Optional: the warning to raise when the ad fails.
  Ref<CheckInternet> _checkNet;

 private:
  std::shared_ptr<FullScreenAd> _ad;
};

}  // namespace game
