// When the focus ring shows: for the player who steers with keys or a controller, and on a panel that comes
// up by itself over a screen with nothing to press (a choice at the end of a scene), until the pointer moves.
#include <gtest/gtest.h>

#include "content/widgets/Widgets.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Ui.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using support::Stage;

constexpr double kMoment = 0.1;

// Two buttons side by side, hidden until the test shows them, and one more that is always there.
struct Choice {
  Ref<Object> row;
  Ref<Object> always;

  void Build(Scene& scene, bool withAnotherControl) {
    Object& canvas = content::ui::AddCanvas(scene);
    Object& choices = content::ui::AddRow(canvas, At(anchor::kCentre, {0, 0}, {620, 56}));
    content::ui::AddButton(
        choices, "Left", [] {}, Sized(300, 56));
    content::ui::AddButton(
        choices, "Right", [] {}, Sized(300, 56));
    choices.SetActive(false);
    row = choices;
    if (withAnotherControl) {
      always = content::ui::AddButton(
                   canvas, "Other", [] {}, At(anchor::kBottom, {0, 40}, {300, 56}))
                   .Owner();
    }
  }
};

std::string Focused(Stage& stage) {
  for (const ControlReport& control : InspectUi(stage.GetScene()).controls) {
    if (control.focused) return control.name;
  }
  return "";
}

TEST(Focus, AChoiceThatComesUpByItselfShowsWhereTheFocusIsUntilTheMouseMoves) {
  Choice choice;
  Stage stage{[&](Scene& scene) { choice.Build(scene, false); }};
  stage.Wait(kMoment);
  EXPECT_FALSE(stage.Use<Ui>().ShowsFocus());

  choice.row->SetActive(true);
  stage.Wait(kMoment);
  EXPECT_EQ(Focused(stage), "Left");
  EXPECT_TRUE(stage.Use<Ui>().ShowsFocus());

  stage.MoveMouse({30, 0});
  stage.Wait(kMoment);
  EXPECT_FALSE(stage.Use<Ui>().ShowsFocus());

  // Shown again, it announces itself again.
  choice.row->SetActive(false);
  stage.Wait(kMoment);
  choice.row->SetActive(true);
  stage.Wait(kMoment);
  EXPECT_TRUE(stage.Use<Ui>().ShowsFocus());
}

TEST(Focus, APanelOpenedBesideOtherControlsWaitsForTheKeysBeforeShowingIt) {
  Choice choice;
  Stage stage{[&](Scene& scene) { choice.Build(scene, true); }};
  stage.Wait(kMoment);
  stage.MoveMouse({30, 0});
  stage.Wait(kMoment);
  choice.row->SetActive(true);
  stage.Wait(kMoment);
  EXPECT_FALSE(stage.Use<Ui>().ShowsFocus());

  stage.TapKey("Right");
  stage.Wait(kMoment);
  EXPECT_TRUE(stage.Use<Ui>().ShowsFocus());
}

TEST(Focus, OnAPhoneAChoiceThatComesUpShowsNoRing) {
  Choice choice;
  Stage stage{[&](Scene& scene) { choice.Build(scene, false); }, {.hands = playtest::Hands::kTouch}};
  stage.Touch(0, {5, 5}, true);
  stage.Wait(kMoment);
  stage.Touch(0, {5, 5}, false);
  stage.Wait(kMoment);
  choice.row->SetActive(true);
  stage.Wait(kMoment);
  EXPECT_EQ(Focused(stage), "Left");
  EXPECT_FALSE(stage.Use<Ui>().ShowsFocus());
}

}  // namespace
