#include "game/ADS/BannerAds.h"

#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/services/Ads.h"

namespace game {
namespace {

constexpr std::string_view kMainMenu = "MainMenu";

}  // namespace

// The unit is the same on every platform.
void BannerAds::Start() {
  _adUnitId = _androidAdUnitId;
  if (auto& ads = Use<Ads>(); ads.HasProvider()) ads.Provider().SetBannerPosition(_bannerPosition);
}

void BannerAds::LoadBanner() {
  auto& ads = Use<Ads>();
  if (!ads.HasProvider()) return;
  const Ref<BannerAds> self{*this};
  ads.Provider().LoadBanner(
      _adUnitId,
      [self] {
        if (self) self->OnBannerLoaded();
      },
      [](AdError, const std::string& message) { OnBannerError(message); });
}

void BannerAds::HideBannerAd() {
  if (auto& ads = Use<Ads>(); ads.HasProvider()) ads.Provider().HideBanner();
}

void BannerAds::OnBannerLoaded() {
  Log("Banner loaded");
  ShowBannerAd();
}

void BannerAds::OnBannerError(const std::string& message) { Log("Banner Error: " + message); }

void BannerAds::ShowBannerAd() {
  const Ref<BannerAds> self{*this};
  AdProvider& provider = Use<Ads>().Provider();
  // A banner that comes up after its scene has gone has nowhere to stay.
  provider.ShowBanner(_adUnitId, {.shown = [self, &provider] {
                        if (self) {
                          self->OnBannerShown();
                        } else {
                          provider.HideBanner();
                        }
                      }});
}

// It only stays up on the menu's front page: anywhere else it is put away at once, for good.
void BannerAds::OnBannerShown() {
  const Scene* active = Use<SceneLoader>().Active();
  const bool onFrontPage = active && active->Name() == kMainMenu && ButtonsMenu && ButtonsMenu->IsActive() &&
                           !(ShopMenu && ShopMenu->IsActive());
  if (!onFrontPage) HideBannerAd();
}

}  // namespace game
