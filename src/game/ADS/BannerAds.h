#pragma once

#include <string>

#include "engine/services/AdProvider.h"
#include "game/Game.h"

namespace game {

// The banner on the main menu's front page. It is shown once in a run, until the player moves on.
class BannerAds final : public Component {
 public:
  void Start() override;

  void LoadBanner();
  void HideBannerAd();

  BannerPosition _bannerPosition = BannerPosition::kBottomCenter;
  std::string _androidAdUnitId = "Banner_Android";
  std::string _adUnitId;
  Ref<Object> ButtonsMenu;
  Ref<Object> ShopMenu;

 private:
  void OnBannerLoaded();
  static void OnBannerError(const std::string& message);
  void ShowBannerAd();
  void OnBannerShown();
};

}  // namespace game
