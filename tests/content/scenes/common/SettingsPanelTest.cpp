// The settings' sliders, moved by each of the player's hands: the number beside each follows it, and stays
// short enough to read at a glance. And the phone's choice of a faster picture, which shrinks it only once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <string>

#include "engine/platform/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "support/Hands.h"
#include "support/Phone.h"
#include "support/TempDir.h"
#include "support/Yard.h"

namespace {

using namespace engine;
using playtest::Hands;
using support::YardStage;

struct SliderCase {
  std::string slider;
  // What it reads before it is touched: the saved defaults.
  std::string first;
};

const SliderCase kSliders[] = {{"MusicVolume", "0.3"}, {"Sensitivity", "0.06"}};

// The digits after the point, if any.
std::size_t Decimals(const std::string& text) {
  const auto point = text.find('.');
  return point == std::string::npos ? 0 : text.size() - point - 1;
}

class SliderReadouts : public testing::TestWithParam<Hands> {};

TEST_P(SliderReadouts, FollowTheirSlidersInShortNumbers) {
  support::TempDir data;
  YardStage stage{
      {.dataDir = data.Path(), .hands = GetParam()}, support::yard::kStart, support::PhoneInTheYard()};
  support::Pause(stage);
  stage.Click("Settings");
  stage.Frame();
  for (const SliderCase& slider : kSliders) {
    const Slider& control = stage.Find(slider.slider).Require<Slider>();
    const Label& readout = stage.Find(slider.slider + "Value").Require<Label>();
    EXPECT_EQ(readout.Text(), slider.first) << slider.slider;

    support::NudgeSlider(stage, slider.slider);
    stage.Frame();
    EXPECT_NE(readout.Text(), slider.first) << slider.slider << " did not move";
    EXPECT_EQ(readout.Text(), fmt::format("{:g}", control.Value())) << slider.slider;
    EXPECT_LE(Decimals(readout.Text()), 2u) << slider.slider << " reads " << readout.Text();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryHand, SliderReadouts, testing::ValuesIn(support::kAllHands),
                         support::TestNameOf);

// A slow phone draws fewer pixels after one press; a second press is refused, so the picture never keeps
// shrinking. The desktop's window is never resized under the player: there is no such choice there.
TEST(FasterPicture, APhoneScalesItsPictureDownOnceAndTheDesktopNever) {
  for (const Hands hands : {Hands::kTouch, Hands::kKeyboardAndMouse}) {
    YardStage stage{
        {.width = 1920, .height = 1080, .hands = hands}, support::yard::kStart, support::PhoneInTheYard()};
    support::Pause(stage);
    stage.Click("Settings");
    stage.Frame();
    auto& screen = stage.Use<Screen>();
    screen.TakeRequest();
    if (hands != Hands::kTouch) {
      EXPECT_THAT([&] { stage.Click("FasterPicture"); }, testing::Throws<playtest::Error>());
      stage.Frame();
      EXPECT_FALSE(screen.TakeRequest().has_value()) << "the desktop's window changed size";
      continue;
    }
    stage.Click("FasterPicture");
    const auto request = screen.TakeRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->width, 1536);
    EXPECT_EQ(request->height, 864);
    EXPECT_THAT([&] { stage.Click("FasterPicture"); },
                testing::ThrowsMessage<playtest::Error>(testing::HasSubstr("is disabled")));
    EXPECT_FALSE(screen.TakeRequest().has_value());
  }
}

}  // namespace
