// The wardrobe played by real input: items are unlocked by an ad and worn by a second press, a hair can be
// tried on without leaving the screen, a drag turns her, and what she wears comes with her to school.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/clips/Controllers.h"
#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Inspection.h"
#include "game/ADS/FreeEmerald.h"
#include "game/customisation/CharacterCustom.h"
#include "game/frame/Store.h"
#include "playtest/Driver.h"
#include "support/Hands.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using playtest::Driver;
using playtest::Hands;

// Long enough for a press to land and for the next frame to show what it did.
constexpr double kSettle = 0.3;
// The first run's balance, before any item is paid for.
constexpr int kNoEmeraldsYet = -1;

struct Pick {
  const char* tab;
  const char* item;
  int* shown;
  int id;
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
    driver->Wait(kSettle);
  }

  // The ad that was asked for comes up over the wardrobe, and she closes it with whatever she holds.
  void WatchAd() {
    driver->CloseAd();
    driver->Wait(kSettle);
    EXPECT_EQ(driver->Ad(), "") << "the card is still up";
  }

  void Press(const std::string& label) {
    driver->Click(label);
    driver->Wait(kSettle);
  }

  // One press asks for the ad that unlocks the item; a second puts it on.
  void UnlockAndWear(const Pick& pick) {
    Press(pick.tab);
    Press(pick.item);
    EXPECT_EQ(driver->Ad(), "Rewarded_Android") << pick.item;
    WatchAd();
    EXPECT_EQ(driver->GetEngine().Use<SavedValues>().GetInt(pick.item), 1) << pick.item;
    Press(pick.item);
    Press("Tabs");
  }

  support::TempDir folder;
  std::unique_ptr<Driver> driver;
};

// Items of every kind, each unlocked by its own ad and worn at once; the ads cost her nothing.
TEST_P(Wardrobe, WhatSheUnlocksAndPutsOnIsWornAgainAfterARestart) {
  game::CharacterCustom::OutfitId = game::CharacterCustom::HairId = 0;
  game::CharacterCustom::HatsId = game::CharacterCustom::FaceId = 0;
  const Pick picks[] = {{"Outfits", "Outfits 2", &game::CharacterCustom::OutfitId, 1},
                        {"Hairs", "Hairs 3", &game::CharacterCustom::HairId, 2},
                        {"Hats", "Hats 2", &game::CharacterCustom::HatsId, 1},
                        {"Faces", "Faces 4", &game::CharacterCustom::FaceId, 3}};
  Open();
  const int emeralds = game::Store::EmeraldQuantity;
  EXPECT_NE(emeralds, kNoEmeraldsYet);
  for (const Pick& pick : picks) {
    UnlockAndWear(pick);
    EXPECT_EQ(*pick.shown, pick.id) << pick.item;
  }
  Press("Moves");
  Press("Moves 2");
  WatchAd();
  Press("Moves 2");
  const auto packs = content::PlayerPacks();
  EXPECT_EQ(driver->Player().Require<Animator>().Controller(), packs[1]);
  EXPECT_TRUE(driver->Shows(std::to_string(emeralds))) << "the wardrobe's balance changed";

  // A fresh run of the app reads the choices back from the save, not from the last run's memory.
  driver.reset();
  for (const Pick& pick : picks) *pick.shown = 0;
  game::Store::EmeraldQuantity = kNoEmeraldsYet;
  Open("School");
  for (const Pick& pick : picks) EXPECT_EQ(*pick.shown, pick.id) << pick.item << " in the school";
  const auto& worn = driver->Player().Require<game::CharacterCustom>();
  EXPECT_TRUE(worn.Clothes[1]->IsActive());
  EXPECT_FALSE(worn.Clothes[0]->IsActive()) << "the uniform shows under the outfit";
  EXPECT_TRUE(worn.Hairs[2]->IsActive());
  EXPECT_FALSE(worn.Hairs[0]->IsActive());
  EXPECT_TRUE(worn.Hats[1]->IsActive());
  EXPECT_EQ(worn.PlayerFaceMaterial->mainTexture, worn.Faces[3]);
  EXPECT_EQ(driver->Player().Require<Animator>().Controller(), packs[1]) << "she walks the old way";
  EXPECT_EQ(game::Store::EmeraldQuantity, emeralds);
  EXPECT_EQ(driver->GetEngine().Use<SavedValues>().GetInt("Emerald"), emeralds);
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

namespace {

// Where her hands rest in her own space, which is where one way of standing differs from another.
std::pair<Vec3, Vec3> Hands(Driver& driver) {
  Object& player = driver.Player();
  const auto local = [&](const char* bone) {
    return glm::inverse(player.Rotation()) * (player.FindBelow(bone)->Position() - player.Position());
  };
  return {local("LeftHand"), local("RightHand")};
}

// Each pack of moves, unlocked and put on in the wardrobe, has her stand her own way: her hands are
// somewhere else than in the classic stance, by more than a hand's width.
TEST(WardrobeMoves, EachPackStandsVisiblyApartFromTheClassic) {
  constexpr float kHandWidth = 0.08f;
  constexpr double kSettleIntoPose = 1.0;
  support::TempDir folder;
  Driver driver({.dataDir = folder.Path(), .scene = "CharacterCustom"});
  driver.Wait(kSettleIntoPose);
  const auto classic = Hands(driver);
  driver.Click("Moves");
  driver.Wait(kSettle);
  for (std::size_t pack = 1; pack < std::size(content::kAnimationPackNames); ++pack) {
    const std::string item = "Moves " + std::to_string(pack + 1);
    driver.Click(item);
    driver.CloseAd();
    driver.Wait(kSettle);
    driver.Click(item);
    driver.Wait(kSettleIntoPose);
    const auto [left, right] = Hands(driver);
    EXPECT_GT(std::max(Distance(left, classic.first), Distance(right, classic.second)), kHandWidth)
        << content::kAnimationPackNames[pack] << " stands as the classic does";
  }
}

}  // namespace

namespace {

struct FreeNoteCase {
  const char* name;
  // What the save holds under the flag; nothing when absent.
  std::optional<int> flag;
  bool shown;
};

constexpr const char* kFreeNote = "Every item is free: watch a short video";

class WardrobeFreeNote : public testing::TestWithParam<FreeNoteCase> {};

// The note that the shop costs nothing goes only when the saved flag says exactly so.
TEST_P(WardrobeFreeNote, GoesOnlyWhenTheSavedFlagIsOne) {
  support::TempDir folder;
  if (GetParam().flag) {
    Driver before({.dataDir = folder.Path(), .scene = "CharacterCustom"});
    before.GetEngine().Use<SavedValues>().SetInt(game::FreeEmerald::kRemovedKey, *GetParam().flag);
  }
  Driver driver({.dataDir = folder.Path(), .scene = "CharacterCustom"});
  driver.Wait(kSettle);
  EXPECT_EQ(driver.Shows(kFreeNote), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(EachFlag, WardrobeFreeNote,
                         testing::Values(FreeNoteCase{"Absent", std::nullopt, true},
                                         FreeNoteCase{"Zero", 0, true}, FreeNoteCase{"Two", 2, true},
                                         FreeNoteCase{"One", 1, false}),
                         [](const testing::TestParamInfo<FreeNoteCase>& info) { return info.param.name; });

}  // namespace
