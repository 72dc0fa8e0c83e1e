#pragma once

#include <memory>
#include <string>

#include "game/Game.h"

namespace game {

class FullScreenAd;
class StoreOutfit;

// The ad that pays for an item of the wardrobe. Even a skipped one unlocks it.
class RewardedAds final : public Component {
 public:
  void Awake() override;

  void BuyOutfit(StoreOutfit& outfit);
  void LoadAd();

  std::string _androidAdUnitId = "Rewarded_Android";
  std::string _adUnitId;
  // The item that asked last.
  Ref<StoreOutfit> storeOutfit;

 private:
  std::shared_ptr<FullScreenAd> _ad;
};

}  // namespace game
