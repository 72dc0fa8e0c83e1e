// The small read-outs of the menus and overlays: a resolution scaler, the resolution, the frame rate, the
// cursor, the version and a slider's value.
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/customisation/ChangeResolutionStart.h"
#include "game/customisation/DebugInfo.h"
#include "game/customisation/FpsShow.h"
#include "game/customisation/SetCursorPC.h"
#include "game/customisation/ShowSliderValue.h"
#include "game/customisation/VersionControl.h"
#include "game/frame/ConfigGame.h"
#include "support/Stage.h"

namespace game {
namespace {

using support::Stage;

// The scaler asks for four fifths of the current size and cuts off the fraction. 1920 x 1080 comes
// out even as 1536 x 864, while 1366 x 768 gives 1092.8 x 614.4 and must become 1092 x 614, where
// rounding would give a width of 1093.
TEST(Display, TheScalerDropsTheRemainders) {
  for (const auto& [from, to] : {std::pair{Resolution{1920, 1080}, Resolution{1536, 864}},
                                 {Resolution{1366, 768}, Resolution{1092, 614}}}) {
    ChangeResolutionStart* scaler = nullptr;
    Stage stage{[&](Scene& scene) {
      scene.Use<Screen>().OnResized(from);
      scaler = &scene.Create("Scaler").Add<ChangeResolutionStart>();
    }};
    scaler->SetR();
    const auto request = stage.Use<Screen>().TakeRequest();
    // Asserted rather than expected, because the lines below read through the optional and must
    // not run when it is empty.
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->width, to.width);
    EXPECT_EQ(request->height, to.height);
    EXPECT_TRUE(request->fullScreen);
    // After the request the scaler still holds the width it started from, 1366 and not 1092.
    EXPECT_EQ(scaler->width, from.width);
  }
}

// What the readout says after a moment, in that language and on those hands.
std::string ResolutionShown(playtest::Hands hands, const std::string& locale = "en") {
  Label* label = nullptr;
  Stage stage{[&](Scene& scene) {
                // Which tells it whether it is on a phone.
                scene.Create("Config").Add<ConfigGame>();
                Object& readout = scene.Create("Resolution");
                label = &readout.Add<Label>();
                // The readout has to clear this on a phone. Without it, an empty label could not
                // be told from one that was never touched.
                label->SetText("placeholder");
                readout.Add<DebugInfo>()._text = *label;
              },
              {.locale = locale, .width = 1600, .height = 900, .hands = hands}};
  stage.Wait(0.1);
  // The text is copied into the returned string before the stage, which owns the label, is
  // destroyed.
  return label->Text();
}

TEST(Display, TheResolutionIsShownOnTheDesktopAndNeverOnAPhone) {
  EXPECT_EQ(ResolutionShown(playtest::Hands::kTouch), "");
  const std::string desktop = ResolutionShown(playtest::Hands::kKeyboardAndMouse);
  // Searching backwards from position 0 can only match at the very start, so this tests the
  // beginning of the text and leaves open what follows the size.
  EXPECT_EQ(desktop.rfind("Current Resolution: 1600 x 900", 0), 0) << desktop;
}

// Like the rest of the display settings around it.
TEST(Display, TheResolutionReadsInThePlayersLanguage) {
  const std::pair<const char*, const char*> kLeads[] = {{"de", "Aktuelle Auflösung: 1600 x 900"},
                                                        {"fr", "Résolution actuelle : 1600 x 900"},
                                                        {"es", "Resolución actual: 1600 x 900"},
                                                        {"it", "Risoluzione attuale: 1600 x 900"},
                                                        {"pt-BR", "Resolução atual: 1600 x 900"}};
  for (const auto& [locale, lead] : kLeads) {
    const std::string shown = ResolutionShown(playtest::Hands::kKeyboardAndMouse, locale);
    EXPECT_EQ(shown.rfind(lead, 0), 0) << locale << ": " << shown;
  }
}

TEST(Display, TheFrameRateIsCountedInWholeFrames) {
  Label* label = nullptr;
  Stage stage{[&](Scene& scene) {
                Object& counter = scene.Create("Fps");
                label = &counter.Add<Label>();
                counter.Add<FpsShow>();
              },
              {.fps = 60}};
  stage.Wait(0.5);
  // Half a second at this rate is 30 frames, so the label must give a rate and not a running
  // count, and it must have no decimals.
  EXPECT_EQ(label->Text(), "60 FPS");
}

TEST(Display, TheCursorIsFreedForButtonsAndLockedForPlay) {
  for (const bool visible : {true, false}) {
    // The flag is set after Add has returned, so the component has to read it later than its own
    // construction.
    Stage stage{[&](Scene& scene) { scene.Create("Cursor").Add<SetCursorPC>().isMouseVisible = visible; }};
    EXPECT_EQ(stage.Use<Application>().cursorLocked, !visible);
  }
}

TEST(Display, TheVersionAndASlidersValueAreWrittenOut) {
  Label* version = nullptr;
  Label* value = nullptr;
  Slider* slider = nullptr;
  Stage stage{[&](Scene& scene) {
    Object& about = scene.Create("Version");
    version = &about.Add<Label>();
    about.Add<VersionControl>();
    slider = &scene.Create("Volume").Add<Slider>();
    Object& readout = scene.Create("VolumeValue");
    value = &readout.Add<Label>();
    auto& show = readout.Add<ShowSliderValue>();
    show.slider = *slider;
    show.text = *value;
    show.afterText = " %";
  }};
  // No frame is asked for before this, so the version must be on its label by the time the stage
  // is built.
  EXPECT_EQ(version->Text(), Application::Version());
  slider->SetValue(0.5f);
  stage.Frame();
  // The slider's value is written as it is, not turned into 50, and the suffix brings its own
  // space.
  EXPECT_EQ(value->Text(), "0.5 %");
}

}  // namespace
}  // namespace game
