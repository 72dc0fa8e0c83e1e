// The choice of focus and colour effects, played from the menus through the day: it starts off at the main
// menu, holds from scene to scene whichever settings made it, and, when on, both softens the distance and
// deepens the colours of the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/Png.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Toggle.h"
#include "game/frame/ConfigGame.h"
#include "playtest/Driver.h"
#include "support/Phone.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using playtest::Driver;

constexpr std::string_view kKey = "ActiveAndroidPP4";
constexpr double kSettle = 0.3;

bool EffectsOn(Driver& driver) {
  const Camera* camera = Camera::Main(driver.GetScene());
  const auto* layer = camera ? camera->Get<PostProcessLayer>() : nullptr;
  return layer && layer->IsEnabled();
}

bool ToggleOn(Driver& driver) { return driver.Find("PostProcessing").GetInChildren<Toggle>()->IsOn(); }

void Load(Driver& driver, const std::string& scene) {
  driver.GetEngine().Use<SceneLoader>().Load(scene);
  ASSERT_TRUE(driver.WaitForScene(scene));
  driver.Wait(kSettle);
}

// Switched from the pause menu's settings, which are left again.
void SwitchInPlay(Driver& driver) {
  support::Pause(driver);
  driver.Click("Settings");
  driver.Click("PostProcessing");
  driver.Click("Back");
  driver.Click("Resume");
  driver.Wait(kSettle);
}

TEST(FocusAndColour, StartsOffAtTheMenuAndHoldsFromSceneToScene) {
  support::TempDir data;
  Driver driver({.dataDir = data.Path(), .scene = "MainMenu"});
  driver.Wait(kSettle);
  EXPECT_FALSE(EffectsOn(driver));
  driver.Click("Settings");
  driver.Click("PostProcessing");
  driver.Wait(kSettle);
  EXPECT_TRUE(EffectsOn(driver)) << "the menu's own picture did not change";
  EXPECT_EQ(driver.Use<SavedValues>().GetInt(kKey), 1);

  for (const char* scene : {"School", "DEMO JAPAN", "Apartment"}) {
    SCOPED_TRACE(scene);
    Load(driver, scene);
    EXPECT_TRUE(EffectsOn(driver)) << "the choice was lost on the way";
    EXPECT_TRUE(ToggleOn(driver)) << "the settings say otherwise";
  }
  // Off in the city, and off still at school the next morning.
  Load(driver, "DEMO JAPAN");
  SwitchInPlay(driver);
  EXPECT_FALSE(EffectsOn(driver));
  Load(driver, "School");
  EXPECT_FALSE(EffectsOn(driver));
  EXPECT_FALSE(ToggleOn(driver));
  // On again at school; back at the menu they start off once more.
  SwitchInPlay(driver);
  EXPECT_TRUE(EffectsOn(driver));
  Load(driver, "MainMenu");
  EXPECT_FALSE(EffectsOn(driver));
  EXPECT_EQ(driver.Use<SavedValues>().GetInt(kKey), 0);
}

struct Look {
  // Mean over the picture's pixels: how far the channels of each stand apart, and the square of how much its
  // brightness differs from the pixel's to its right, which blurring lowers as it spreads each edge.
  double colourfulness = 0;
  double detail = 0;
};

// The same for a colour and for its grey, so that richer colours alone don't count as more detail.
double Brightness(const Color& color) { return 0.3 * color.r + 0.59 * color.g + 0.11 * color.b; }

// The colours over the whole picture; the detail over its upper half, where the distance is, right of the
// readouts in the corner.
Look LookOf(const Pixels& picture) {
  Look look;
  double pixels = 0, far = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x + 1 < picture.width; ++x) {
      const Color here = picture.At(x, y), right = picture.At(x + 1, y);
      look.colourfulness += std::max({here.r, here.g, here.b}) - std::min({here.r, here.g, here.b});
      ++pixels;
      if (y > picture.height / 2 || x < picture.width / 4) continue;
      const double step = Brightness(here) - Brightness(right);
      look.detail += step * step;
      ++far;
    }
  }
  look.colourfulness /= pixels;
  look.detail /= far;
  return look;
}

Look Seen(Driver& driver, const std::string& path) {
  driver.Shot(path);
  return LookOf(ReadPng(path).value());
}

// The same view, with the effects and without, in the school and in the city: both halves of the choice show
// in each.
TEST(FocusAndColour, SoftensTheDistanceAndDeepensTheColours) {
  for (const char* scene : {"School", "DEMO JAPAN"}) {
    SCOPED_TRACE(scene);
    support::TempDir folder;
    Driver driver({.scene = scene, .width = 480, .height = 270});
    driver.Wait(1);
    // Everyone holds still, so that the two pictures differ by the effects alone.
    game::ConfigGame::GlobalTimeScale = 0;
    const Look plain = Seen(driver, folder / "plain.png");
    SwitchInPlay(driver);
    ASSERT_TRUE(EffectsOn(driver));
    const Look finished = Seen(driver, folder / "finished.png");
    game::ConfigGame::GlobalTimeScale = 1;
    EXPECT_GT(finished.colourfulness, plain.colourfulness * 1.05) << "the colours did not change";
    // Only the distance goes soft, and the readouts over it stay sharp: a small share of the whole.
    EXPECT_LT(finished.detail, plain.detail * 0.99) << "nothing went soft";
  }
}

}  // namespace
