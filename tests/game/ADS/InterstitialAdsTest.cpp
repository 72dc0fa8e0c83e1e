// The full-screen ad of the breaks in play: asked for, it shows as soon as it has loaded, even over the next
// scene; when it cannot be had, a phone says so and offers to try again.
#include "game/ADS/InterstitialAds.h"

#include <gtest/gtest.h>

#include "engine/services/Ads.h"
#include "engine/services/HouseAds.h"
#include "engine/storage/SavedValues.h"
#include "game/ADS/CheckInternet.h"
#include "game/customisation/StoreOutfit.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using playtest::Hands;

// Keeps the cards that the provider puts up, for the test to close.
class Cards final : public AdDisplay {
 public:
  explicit Cards(std::vector<std::string>& shown) : _shown(shown) {}
  void ShowBanner(BannerPosition) override {}
  void HideBanner() override {}
  void ShowCard(const std::string& unit, std::function<void(AdCompletion)> closed) override {
    _shown.push_back(unit);
    close = std::move(closed);
  }
  std::function<void(AdCompletion)> close;

 private:
  std::vector<std::string>& _shown;
};

struct Break {
  explicit Break(Hands hands = Hands::kKeyboardAndMouse)
      : stage(
            [&](Scene& scene) {
              Object& root = scene.Create("Ads");
              ads = root.Add<game::InterstitialAds>();
              warning = scene.Create("NoConnection");
              warning->SetActive(false);
              auto& check = root.Add<game::CheckInternet>();
              check.noConnectionWarning = warning;
              check.intAds = ads;
              ads->_checkNet = check;
              retry = check;
            },
            {.hands = hands}) {
    auto display = std::make_unique<Cards>(shown);
    cards = display.get();
    auto provider = std::make_unique<HouseAds>(std::move(display));
    house = provider.get();
    stage.GetEngine().Use<Ads>().SetProvider(std::move(provider));
  }

  // The provider answers once a frame.
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      house->Pump();
      stage.Frame();
    }
  }

  std::vector<std::string> shown;
  Ref<game::InterstitialAds> ads;
  Ref<game::CheckInternet> retry;
  Ref<Object> warning;
  support::Stage stage;
  Cards* cards = nullptr;
  HouseAds* house = nullptr;
};

TEST(InterstitialAds, ShowsOnceLoadedEvenOverTheNextSceneAndPaysTheItemOut) {
  Break pause;
  // An item of the shop, which only needs to take the payment.
  Object& item = pause.stage.GetScene().Create("Hoodie");
  item.SetActive(false);
  auto& outfit = item.Add<game::StoreOutfit>();
  outfit.OutfitName = "Hoodie";
  pause.ads->BuyOutfit(outfit);
  // The shop is left before the ad comes.
  pause.stage.LoadCustom([](Scene&) -> SceneBuild { co_return; });
  pause.Frames(4);
  ASSERT_EQ(pause.shown, std::vector<std::string>{"Interstitial_Android"});
  pause.cards->close(AdCompletion::kSkipped);
  pause.Frames(2);
  EXPECT_EQ(pause.stage.GetEngine().Use<SavedValues>().GetInt("Hoodie", 0), 1);
}

TEST(InterstitialAds, AFailureWarnsOnAPhoneOnly) {
  for (const Hands hands : {Hands::kTouch, Hands::kKeyboardAndMouse}) {
    Break pause{hands};
    pause.house->failing = {HouseAds::Call::kLoad};
    pause.ads->LoadAd();
    pause.Frames(3);
    const bool phone = hands == Hands::kTouch;
    EXPECT_EQ(pause.warning->IsActive(), phone);
    if (!phone) continue;
    // Trying again asks for another ad, which now loads and shows.
    pause.house->failing.clear();
    pause.retry->TryAgain();
    EXPECT_FALSE(pause.warning->IsActive());
    pause.Frames(4);
    EXPECT_EQ(pause.shown, std::vector<std::string>{"Interstitial_Android"});
  }
}

}  // namespace
