// The wardrobe as a player sees it: each item's button shows a picture that the game draws of her wearing it,
// greyed under a lock until it is unlocked and in colour after; the pictures of a tab are unlike each other;
// what she wears is marked; and an open menu never lies over her.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Png.h"
#include "playtest/Driver.h"
#include "support/Hands.h"
#include "support/OnScreen.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using playtest::Driver;
using playtest::Hands;
using support::Span;
using support::SpanOf;

// Long enough for a press to land, and for the camera to glide to a tab's view.
constexpr double kSettle = 0.3;
constexpr double kGlide = 1.5;
// Darker than the pink of a button: her hair, her eyes, her clothes.
constexpr float kFigureDarkness = 0.55f;
// Of a picture's pixels, at least this share is her.
constexpr float kLeastFigure = 0.02f;
// Spread between the strongest and the weakest channel, on average over her: none in greys, much in colour.
constexpr float kMostGrey = 0.03f;
constexpr float kLeastColour = 0.1f;
// Two pictures of one tab differ in at least this share of the pixels where either shows her, by a clear step
// of brightness. Faces differ in little more than their eyes, which in greys is a few pixels; two drawings of
// the same look differ in none.
constexpr float kClearStep = 0.08f;
constexpr float kLeastDifference = 0.002f;

struct Tab {
  const char* name;
  int items;
};
constexpr Tab kTabs[] = {{"Outfits", 6}, {"Hairs", 10}, {"Hats", 6}, {"Faces", 4}, {"Moves", 4}};

float Brightness(const Color& colour) { return 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b; }

// An item's picture as it came out on the screen, and which of its pixels lie under a badge.
struct Picture {
  std::vector<Color> pixels;
  std::vector<bool> badge;

  bool IsFigure(std::size_t at) const { return !badge[at] && Brightness(pixels[at]) < kFigureDarkness; }

  float FigureShare() const {
    int figure = 0;
    for (std::size_t at = 0; at < pixels.size(); ++at) figure += IsFigure(at);
    return static_cast<float>(figure) / static_cast<float>(pixels.size());
  }
  float Colourfulness() const {
    float spread = 0;
    int figure = 0;
    for (std::size_t at = 0; at < pixels.size(); ++at) {
      if (!IsFigure(at)) continue;
      const Color& c = pixels[at];
      spread += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
      ++figure;
    }
    return figure == 0 ? 0 : spread / static_cast<float>(figure);
  }
  float DifferenceFrom(const Picture& other) const {
    int different = 0;
    int compared = 0;
    for (std::size_t at = 0; at < pixels.size(); ++at) {
      if (badge[at] || other.badge[at] || !(IsFigure(at) || other.IsFigure(at))) continue;
      different += std::abs(Brightness(pixels[at]) - Brightness(other.pixels[at])) > kClearStep;
      ++compared;
    }
    return compared == 0 ? 0 : static_cast<float>(different) / static_cast<float>(compared);
  }
};

class WardrobePictures : public testing::Test {
 protected:
  void Press(const std::string& label) {
    driver.Click(label);
    driver.Wait(kSettle);
  }

  // Every picture of the open tab, from one shot of the screen.
  std::vector<Picture> Pictures(const Tab& tab) {
    const std::string path = folder.Path() + "/shot.png";
    driver.Shot(path);
    const Pixels shot = ReadPng(path).value();
    std::vector<Picture> pictures;
    for (int item = 1; item <= tab.items; ++item) {
      const Object& tile = driver.Find(std::string{tab.name} + " " + std::to_string(item));
      const Vec2 size{shot.width, shot.height};
      const Span box = SpanOf(driver, tile.Child(1));
      // The tick shows only on what she wears.
      const auto badge = [&](const char* name) {
        const Object* found = tile.FindBelow(name);
        return found ? SpanOf(driver, *found) : Span{};
      };
      const Span badges[] = {badge("Locked"), badge("Tick")};
      const glm::ivec2 low{box.least * size}, high{box.most * size};
      Picture picture;
      for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
          const Vec2 at = (Vec2{x, y} + 0.5f) / size;
          picture.pixels.push_back(shot.At(x, shot.height - 1 - y));
          picture.badge.push_back(
              std::ranges::any_of(badges, [&](const Span& badge) { return badge.Holds(at); }));
        }
      }
      pictures.push_back(std::move(picture));
    }
    return pictures;
  }

  bool Shown(const std::string& item, const char* mark) {
    const Object* found = driver.Find(item).FindBelow(mark);
    return found && found->IsActive();
  }

  support::TempDir folder;
  Driver driver{{.dataDir = folder.Path(), .scene = "CharacterCustom"}};
};

TEST_F(WardrobePictures, EachItemIsAPictureOfHerGreyedUntilItIsUnlocked) {
  driver.Wait(kSettle);
  for (const Tab& tab : kTabs) {
    SCOPED_TRACE(tab.name);
    Press(tab.name);
    const std::vector<Picture> pictures = Pictures(tab);
    for (std::size_t item = 0; item < pictures.size(); ++item) {
      EXPECT_GT(pictures[item].FigureShare(), kLeastFigure) << "item " << item + 1 << " shows nobody";
      EXPECT_LT(pictures[item].Colourfulness(), kMostGrey)
          << "item " << item + 1 << " is locked yet in colour";
      for (std::size_t other = 0; other < item; ++other) {
        EXPECT_GT(pictures[item].DifferenceFrom(pictures[other]), kLeastDifference)
            << "items " << other + 1 << " and " << item + 1 << " look alike";
      }
    }
    Press("Tabs");
  }
}

TEST_F(WardrobePictures, AnUnlockedItemIsInColourAndWhatSheWearsIsMarked) {
  driver.Wait(kSettle);
  const Tab& outfits = kTabs[0];
  Press(outfits.name);
  EXPECT_TRUE(Shown("Outfits 1", "Worn"));
  EXPECT_TRUE(Shown("Outfits 3", "Locked"));

  Press("Outfits 3");
  driver.CloseAd();
  driver.Wait(kSettle);
  const std::vector<Picture> pictures = Pictures(outfits);
  EXPECT_GT(pictures[2].Colourfulness(), kLeastColour);
  EXPECT_LT(pictures[1].Colourfulness(), kMostGrey);
  EXPECT_FALSE(Shown("Outfits 3", "Locked"));
  EXPECT_FALSE(Shown("Outfits 3", "Worn")) << "unlocking put it on";

  Press("Outfits 3");
  EXPECT_TRUE(Shown("Outfits 3", "Worn"));
  EXPECT_FALSE(Shown("Outfits 1", "Worn"));

  // The way she moves is marked the same way.
  Press("Tabs");
  Press("Moves");
  EXPECT_TRUE(Shown("Moves 1", "Worn"));
  Press("Moves 2");
  driver.CloseAd();
  driver.Wait(kSettle);
  Press("Moves 2");
  EXPECT_TRUE(Shown("Moves 2", "Worn"));
  EXPECT_FALSE(Shown("Moves 1", "Worn"));
}

class WardrobeMenus : public testing::TestWithParam<support::ScreenCase> {};

// Each tab brings the camera to its view of her; the tab's menu lies beside her, never over her.
TEST_P(WardrobeMenus, LeaveHerWholeBesideThem) {
  support::TempDir folder;
  Driver driver(support::On(GetParam(), "CharacterCustom", folder.Path()));
  driver.Wait(kSettle);
  for (const Tab& tab : kTabs) {
    SCOPED_TRACE(tab.name);
    driver.Click(tab.name);
    driver.Wait(kGlide);
    const Span her = SpanOf(*Camera::Drawing(driver.GetScene()), driver.Player());
    const Span menu = SpanOf(driver, driver.Find(std::string{tab.name} + "Menu"));
    EXPECT_FALSE(her.Overlaps(menu)) << "she reaches " << her.most.x << " and the menu begins at "
                                     << menu.least.x;
    EXPECT_GT(her.least.x, 0);
    EXPECT_TRUE(driver.Overflow().empty());
    driver.Click("Tabs");
    driver.Wait(kSettle);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WardrobeMenus, testing::ValuesIn(support::kTrialScreens));

}  // namespace
