// The box that goes at the player's pace: each tap finishes the sentence being typed, or moves on to the
// next, and only a finger moves it, except for the mouse while the game is being made.
#include "game/chapters/TapDialogueSystem.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using game::TapDialogueSystem;
using playtest::Hands;

const std::string kTwenty = "Twenty letters long.";
const std::string kSecond = "And then another.";
constexpr Vec2 kMiddle{640, 360};

// A box with two sentences, and an empty dialogue after them.
struct TapBox {
  explicit TapBox(const playtest::Options& options)
      : stage(
            [&](Scene& scene) {
              Object& holder = scene.Create("Panel");
              text = holder.AddChild("Text").Add<Label>();
              holder.SetActive(false);
              panel = holder;
              auto& box = scene.Create("Box").Add<TapDialogueSystem>();
              box.dialogueText = text;
              box.dialoguePanel = panel;
              box.dialogues = {{{kTwenty, kSecond}}, {{}}};
              taps = box;
            },
            options) {}

  void Tap() {
    stage.Touch(0, kMiddle, true);
    stage.Frame();
    stage.Touch(0, kMiddle, false);
    stage.Frame();
  }
  std::string Shown() { return text->Text(); }

  // Filled in by the build, so they come before the stage.
  Ref<TapDialogueSystem> taps;
  Ref<Label> text;
  Ref<Object> panel;
  support::Stage stage;
};

class TapDialogue : public testing::TestWithParam<int> {
 protected:
  double Frame() const { return 1.0 / GetParam(); }
  void Tap() { box.Tap(); }
  std::string Shown() { return box.Shown(); }

  TapBox box{{.fps = GetParam(), .hands = Hands::kTouch}};
  support::Stage& stage = box.stage;
  Ref<TapDialogueSystem>& taps = box.taps;
  Ref<Object>& panel = box.panel;
};

TEST_P(TapDialogue, SentencesAreTypedAtTheirPaceAndATapFinishesThem) {
  taps->StartDialogue(0);
  const double begun = stage.Now();
  EXPECT_TRUE(panel->IsActive());
  EXPECT_EQ(Shown(), "T");
  ASSERT_TRUE(stage.WaitUntil([&] { return Shown() == kTwenty; }, 1));
  EXPECT_NEAR(stage.Now() - begun, 0.57, Frame() + 1e-4);

  // Begun again, and cut short.
  taps->StartDialogue(0);
  stage.Wait(0.2);
  Tap();
  EXPECT_EQ(Shown(), kTwenty);
  stage.Wait(1);
  EXPECT_EQ(Shown(), kTwenty) << "a finished sentence waits for the player";
  Tap();
  EXPECT_TRUE(kSecond.starts_with(Shown()) && Shown().size() < 4) << Shown();
}

TEST_P(TapDialogue, AfterTheLastSentenceATapClosesTheBox) {
  taps->StartDialogue(0);
  for (int tap = 0; tap < 3; ++tap) Tap();
  EXPECT_EQ(Shown(), kSecond);
  Tap();
  EXPECT_FALSE(panel->IsActive());
  // Closed, it takes no notice of taps.
  Tap();
  EXPECT_FALSE(panel->IsActive());
  EXPECT_EQ(Shown(), kSecond);
}

TEST_P(TapDialogue, NumbersOutsideTheListChangeNothing) {
  for (const int id : {-1, 2}) {
    taps->StartDialogue(id);
    EXPECT_FALSE(panel->IsActive()) << id;
  }
  taps->StartDialogue(0);
  stage.Wait(0.1);
  const std::string typed = Shown();
  taps->StartDialogue(5);
  EXPECT_TRUE(panel->IsActive());
  EXPECT_TRUE(kTwenty.starts_with(Shown()) && Shown().size() >= typed.size());
}

TEST_P(TapDialogue, ADialogueWithNoSentencesClosesAsItOpens) {
  taps->StartDialogue(1);
  EXPECT_FALSE(panel->IsActive());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TapDialogue, testing::Values(30, 144),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

// At 144 frames a second there are frames between the last letter and the end of its wait; a tap then only
// finishes the sentence, which is whole already, and the next tap moves on.
TEST(TapDialogueInItsLastWait, ATapOnlyFinishesTheSentence) {
  TapBox box{{.fps = 144, .hands = Hands::kTouch}};
  box.taps->StartDialogue(0);
  ASSERT_TRUE(box.stage.WaitUntil([&] { return box.Shown() == kTwenty; }, 1));
  box.stage.Touch(0, kMiddle, true);
  box.stage.Frame();
  box.stage.Touch(0, kMiddle, false);
  EXPECT_EQ(box.Shown(), kTwenty);
  box.stage.Wait(0.5);
  EXPECT_EQ(box.Shown(), kTwenty);
  box.Tap();
  EXPECT_TRUE(kSecond.starts_with(box.Shown())) << box.Shown();
}

// Neither the mouse nor the keys move it on in a built game; in the authoring environment the mouse does.
class TapDialogueOnADesk : public testing::TestWithParam<bool> {
 protected:
  void Press(MouseButton button) {
    box.stage.Use<Input>().OnMouseButton(button, true);
    box.stage.Frame();
    box.stage.Use<Input>().OnMouseButton(button, false);
    box.stage.Frame();
  }

  TapBox box{{.authoring = GetParam()}};
};

TEST_P(TapDialogueOnADesk, OnlyTheMouseOfTheAuthoringEnvironmentStandsInForAFinger) {
  box.taps->StartDialogue(0);
  box.stage.Wait(0.1);
  for (const char* key : {"E", "Return", "Space"}) box.stage.TapKey(key);
  Press(MouseButton::kRight);
  EXPECT_NE(box.Shown(), kTwenty);
  Press(MouseButton::kLeft);
  EXPECT_EQ(box.Shown() == kTwenty, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Desks, TapDialogueOnADesk, testing::Bool(),
                         [](const auto& info) { return info.param ? "Authoring" : "Built"; });

}  // namespace
