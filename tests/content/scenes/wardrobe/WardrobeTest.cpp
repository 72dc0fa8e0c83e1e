// The wardrobe played by real input: items are unlocked by an ad and worn by a second press, a hair can be
// tried on without leaving the screen, a drag turns her, and what she wears comes with her to school.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/services/Ads.h"
#include "engine/services/HouseAds.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Inspection.h"
#include "game/customisation/CharacterCustom.h"
#include "playtest/Driver.h"
#include "support/Hands.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using playtest::Driver;
using playtest::Hands;

// Long enough for a press to land and for the next frame to show what it did.
constexpr double kSettle = 0.3;
// The service answers a load and then a show, a frame or so each.
constexpr int kAdFrames = 10;

struct Pick {
  const char* tab;
  const char* item;
  int* shown;
  int id;
};

// Stands in for the ad service: the card that it would show is closed as soon as the test says so.
class CardDisplay final : public AdDisplay {
 public:
  explicit CardDisplay(std::function<void(AdCompletion)>& close) : _close(close) {}
  void ShowBanner(BannerPosition) override {}
  void HideBanner() override {}
  void ShowCard(const std::string&, std::function<void(AdCompletion)> closed) override {
    _close = std::move(closed);
  }

 private:
  std::function<void(AdCompletion)>& _close;
};

bool Enabled(Driver& driver, const std::string& name) {
  for (const ControlReport& control : InspectUi(driver.GetScene()).controls) {
    if (control.name == name) return control.enabled;
  }
  ADD_FAILURE() << name << " is not on the screen";
  return false;
}

class Wardrobe : public testing::TestWithParam<Hands> {
 protected:
  void Open(const std::string& scene = "CharacterCustom") {
    driver.reset();
    driver = std::make_unique<Driver>(
        playtest::Options{.dataDir = folder.Path(), .scene = scene, .hands = GetParam()});
    auto provider = std::make_unique<HouseAds>(std::make_unique<CardDisplay>(closeAd));
    ads = provider.get();
    driver->GetEngine().Use<Ads>().SetProvider(std::move(provider));
    driver->Wait(kSettle);
  }

  void TearDown() override {
    if (driver) driver->GetEngine().Use<Ads>().SetProvider(nullptr);
  }

  // The ad that was asked for comes up, and she watches it to the end.
  void WatchAd() {
    for (int frame = 0; frame < kAdFrames && !closeAd; ++frame) {
      ads->Pump();
      driver->Frame();
    }
    ASSERT_TRUE(closeAd) << "no ad came up";
    std::exchange(closeAd, nullptr)(AdCompletion::kWatched);
    ads->Pump();
    driver->Wait(kSettle);
  }

  void Press(const std::string& label) {
    driver->Click(label);
    driver->Wait(kSettle);
  }

  // One press asks for the ad that unlocks the item; a second puts it on.
  void UnlockAndWear(const Pick& pick) {
    Press(pick.tab);
    Press(pick.item);
    WatchAd();
    EXPECT_EQ(driver->GetEngine().Use<SavedValues>().GetInt(pick.item), 1) << pick.item;
    Press(pick.item);
    Press("Tabs");
  }

  support::TempDir folder;
  std::unique_ptr<Driver> driver;
  std::function<void(AdCompletion)> closeAd;
  HouseAds* ads = nullptr;
};

TEST_P(Wardrobe, WhatSheUnlocksAndPutsOnIsWornAgainAfterARestart) {
  game::CharacterCustom::OutfitId = game::CharacterCustom::HairId = 0;
  game::CharacterCustom::HatsId = game::CharacterCustom::FaceId = 0;
  const Pick picks[] = {{"Outfits", "Outfits 2", &game::CharacterCustom::OutfitId, 1},
                        {"Hairs", "Hairs 3", &game::CharacterCustom::HairId, 2},
                        {"Hats", "Hats 2", &game::CharacterCustom::HatsId, 1},
                        {"Faces", "Faces 4", &game::CharacterCustom::FaceId, 3}};
  Open();
  for (const Pick& pick : picks) {
    UnlockAndWear(pick);
    EXPECT_EQ(*pick.shown, pick.id) << pick.item;
  }

  // A fresh run of the app reads the choices back from the save, not from the last run's memory.
  driver->GetEngine().Use<Ads>().SetProvider(nullptr);
  driver.reset();
  for (const Pick& pick : picks) *pick.shown = 0;
  Open("School");
  for (const Pick& pick : picks) EXPECT_EQ(*pick.shown, pick.id) << pick.item << " in the school";
  driver->Wait(kSettle);
  const auto& worn = driver->Player().Require<game::CharacterCustom>();
  EXPECT_TRUE(worn.Clothes[1]->IsActive());
  EXPECT_TRUE(worn.Hairs[2]->IsActive());
  EXPECT_FALSE(worn.Hairs[0]->IsActive());
  EXPECT_TRUE(worn.Hats[1]->IsActive());
  EXPECT_EQ(worn.PlayerFaceMaterial->mainTexture, worn.Faces[3]);
}

TEST_P(Wardrobe, ATriedHairStaysOnAndKeepsHerInUntilAnItemIsPressed) {
  Open();
  Press("Hairs");
  Press("Try Hairs 5");
  const auto& hairs = driver->Player().Require<game::CharacterCustom>().Hairs;
  EXPECT_TRUE(hairs[4]->IsActive());
  EXPECT_FALSE(Enabled(*driver, "Ready"));

  Press("Tabs");
  Press("Faces");
  EXPECT_TRUE(hairs[4]->IsActive()) << "another tab took the tried hair off";
  EXPECT_FALSE(Enabled(*driver, "Ready"));

  Press("Faces 1");
  WatchAd();
  EXPECT_TRUE(Enabled(*driver, "Ready"));
  EXPECT_FALSE(hairs[4]->IsActive()) << "the saved hair did not come back";
}

// Not by controller: it has no drag. A drag to the right turns her one way, and back by the same drag left.
TEST(WardrobeTurn, ADragTurnsHerByAFifthOfADegreeAPixelAndBackAgain) {
  Driver driver{{.scene = "CharacterCustom", .hands = Hands::kTouch}};
  driver.Wait(kSettle);
  const float start = EulerAngles(driver.Player().Rotation()).y;
  const auto drag = [&](float dx) {
    const Vec2 from{300, 360};
    driver.Touch(1, from, true);
    driver.Frame();
    for (int step = 1; step <= 4; ++step) {
      driver.Touch(1, from + Vec2{dx * static_cast<float>(step) / 4, 0}, true);
      driver.Frame();
    }
    driver.Touch(1, from + Vec2{dx, 0}, false);
    driver.Wait(kSettle);
    return EulerAngles(driver.Player().Rotation()).y;
  };
  const float turned = drag(100);
  EXPECT_NEAR(std::abs(std::remainder(turned - start, 360.0f)), 20, 0.5f);
  EXPECT_NEAR(std::remainder(drag(-100) - start, 360.0f), 0, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(EachHand, Wardrobe, testing::ValuesIn(support::kAllHands), support::TestNameOf);

}  // namespace
