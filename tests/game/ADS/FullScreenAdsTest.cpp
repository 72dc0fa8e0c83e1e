/*
 * Plays the interstitial and rewarded ad wrappers through the built-in provider, with its cards
 * recorded in a plain struct instead of drawn. A test asks a wrapper for an ad, then runs Frames,
 * which pumps the provider before each stage frame until the card turns up in the record. It ends
 * the ad by calling the stored callback, and further frames let the result reach the wrapper.
 * Failures are switched on through the provider's failing set, and the hands given to the stage
 * decide between desktop and phone behaviour.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/services/Ads.h"
#include "engine/services/HouseAds.h"
#include "engine/storage/SavedValues.h"
#include "game/ADS/CheckInternet.h"
#include "game/ADS/InterstitialAds.h"
#include "game/ADS/RewardedAds.h"
#include "game/customisation/StoreOutfit.h"
#include "support/Stage.h"

namespace game {
namespace {

using support::Stage;

// Remembers the cards that the provider puts up, and closes them when asked.
struct Cards {
  std::vector<std::string> shown;
  // Holds the callback of the latest card only, as each new card replaces it. It is empty until a
  // card has been shown, and calling it then would throw, so a test first runs frames until the ad
  // is up.
  std::function<void(AdCompletion)> close;
  bool bannerUp = false;
};

class CardDisplay final : public AdDisplay {
 public:
  explicit CardDisplay(Cards& cards) : _cards(cards) {}
  void ShowBanner(BannerPosition) override { _cards.bannerUp = true; }
  void HideBanner() override { _cards.bannerUp = false; }
  void ShowCard(const std::string& unit, std::function<void(AdCompletion)> closed) override {
    _cards.shown.push_back(unit);
    _cards.close = std::move(closed);
  }

 private:
  Cards& _cards;
};

// A scene with the wrappers and the warning, over the built-in provider.
class FullScreenAds : public testing::Test {
 protected:
  explicit FullScreenAds(playtest::Hands hands = playtest::Hands::kKeyboardAndMouse)
      : stage([this](Scene& scene) { Build(scene); }, {.hands = hands}) {
    // The raw pointer is taken before the move, because the Ads service owns the provider from
    // then on and the tests still need to pump it and make it fail.
    auto provider = std::make_unique<HouseAds>(std::make_unique<CardDisplay>(cards));
    ads = provider.get();
    stage.GetEngine().Use<Ads>().SetProvider(std::move(provider));
    stage.Frame();
  }
  ~FullScreenAds() override { stage.GetEngine().Use<Ads>().SetProvider(nullptr); }

  void Build(Scene& scene) {
    Object& managers = scene.Create("Managers");
    interstitial = managers.Add<InterstitialAds>();
    rewarded = managers.Add<RewardedAds>();
    warning = managers.Add<CheckInternet>();
    warning->noConnectionWarning = scene.Create("NoConnection");
    warning->noConnectionWarning->SetActive(false);
    // The two are linked both ways: a failed interstitial raises the warning, and trying again on
    // the warning asks the interstitial for another ad.
    warning->intAds = interstitial;
    interstitial->_checkNet = warning;
    outfit = scene.Create("Outfit").Add<StoreOutfit>();
    outfit->OutfitName = "Sailor";
    outfit->SetEnabled(false);
  }

  // The provider answers once a frame.
  void Frames(int count = 4) {
    for (int frame = 0; frame < count; ++frame) {
      ads->Pump();
      stage.Frame();
    }
  }

  Cards cards;
  HouseAds* ads = nullptr;
  // Filled in as the stage is built.
  Ref<InterstitialAds> interstitial;
  Ref<RewardedAds> rewarded;
  Ref<CheckInternet> warning;
  Ref<StoreOutfit> outfit;
  // Declared last because its constructor runs Build, which assigns the Refs above. Were it
  // declared before them, their own initialisation would come later and wipe what Build had
  // stored.
  Stage stage;
};

TEST_F(FullScreenAds, AnInterstitialShowsAsSoonAsItHasLoadedEvenOverTheNextScene) {
  EXPECT_EQ(interstitial->_adUnitId, "Interstitial_Android");
  interstitial->LoadAd();
  Frames();
  EXPECT_EQ(cards.shown, std::vector<std::string>{"Interstitial_Android"});
  EXPECT_EQ(ads->UnitOnScreen(), "Interstitial_Android");
  cards.close(AdCompletion::kWatched);
  Frames();
  EXPECT_EQ(ads->UnitOnScreen(), "");

  // Asked for as the scene is left: it comes up all the same, and nothing of the old scene is touched.
  interstitial->LoadAd();
  stage.LoadCustom([](Scene&) -> SceneBuild { co_return; });
  Frames();
  // The record is never cleared within a test, so the card from the first scene counts too: one
  // before the scene change and one after it.
  EXPECT_EQ(cards.shown.size(), 2u);
  cards.close(AdCompletion::kSkipped);
  Frames();
}

TEST_F(FullScreenAds, ARewardedAdUnlocksItsItemHoweverItEnds) {
  for (const AdCompletion ending : {AdCompletion::kSkipped, AdCompletion::kWatched}) {
    // Both the saved value and the flag are reset, or the second ending would pass on what the
    // first had unlocked.
    stage.GetEngine().Use<SavedValues>().Delete("Sailor");
    outfit->Purchased = false;
    rewarded->BuyOutfit(*outfit);
    Frames();
    ASSERT_EQ(ads->UnitOnScreen(), "Rewarded_Android");
    // A card on the screen is not enough; the item is unlocked only after the card closes.
    EXPECT_FALSE(outfit->Purchased);
    cards.close(ending);
    Frames();
    EXPECT_TRUE(outfit->Purchased);
    EXPECT_EQ(stage.GetEngine().Use<SavedValues>().GetInt("Sailor"), 1);
  }
}

TEST_F(FullScreenAds, AnItemIsUnlockedWhenItsAdEndsAfterTheShopHasGone) {
  rewarded->BuyOutfit(*outfit);
  Frames();
  ASSERT_EQ(ads->UnitOnScreen(), "Rewarded_Android");
  stage.LoadCustom([](Scene&) -> SceneBuild { co_return; });
  Frames();
  cards.close(AdCompletion::kWatched);
  Frames();
  // The outfit went with its scene, so the saved value is what shows that the unlock happened.
  EXPECT_EQ(stage.GetEngine().Use<SavedValues>().GetInt("Sailor"), 1);
}

TEST_F(FullScreenAds, OnADesktopNoFailureRaisesTheWarning) {
  ads->failing = {HouseAds::Call::kLoad};
  interstitial->LoadAd();
  Frames();
  // No card shows that the load really failed, which gives the missing warning below its meaning.
  EXPECT_TRUE(cards.shown.empty());
  EXPECT_FALSE(warning->noConnectionWarning->IsActive());
}

class FullScreenAdsOnAPhone : public FullScreenAds {
 protected:
  FullScreenAdsOnAPhone() : FullScreenAds(playtest::Hands::kTouch) {}
};

// A failed load or show raises it; trying again asks anew and puts it away, and it comes back if that fails.
TEST_F(FullScreenAdsOnAPhone, TheWarningComesUpUntilTheAdGetsThrough) {
  for (const HouseAds::Call failing : {HouseAds::Call::kLoad, HouseAds::Call::kShow}) {
    ads->failing = {failing};
    interstitial->LoadAd();
    Frames();
    EXPECT_TRUE(warning->noConnectionWarning->IsActive());
    warning->TryAgain();
    // Checked before any frame runs: the warning goes down within the call itself, and the frames
    // after it bring the new failure.
    EXPECT_FALSE(warning->noConnectionWarning->IsActive());
    Frames();
    EXPECT_TRUE(warning->noConnectionWarning->IsActive());

    ads->failing.clear();
    warning->TryAgain();
    Frames();
    EXPECT_FALSE(warning->noConnectionWarning->IsActive());
    EXPECT_EQ(ads->UnitOnScreen(), "Interstitial_Android");
    cards.close(AdCompletion::kWatched);
    Frames();
    warning->Offline();
  }
  // A rewarded ad that fails is only logged.
  ads->failing = {HouseAds::Call::kLoad};
  rewarded->BuyOutfit(*outfit);
  Frames();
  EXPECT_FALSE(warning->noConnectionWarning->IsActive());
}

}  // namespace
}  // namespace game
