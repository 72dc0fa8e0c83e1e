/*
 * Checks that the playtest hands can do what a player could with a keyboard and mouse, a
 * controller or a touch screen, and refuse what a player could not. The Clicking tests press
 * buttons by label or name, expect an Error with a telling reason for unreachable ones, and wait
 * for an ad to close. The Actions test holds each named action and has a component count the
 * frames in which the game would see it. Objects that the scene's callbacks write to are declared
 * before the Stage, since they are held by reference.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "content/widgets/TouchControls.h"
#include "content/widgets/Widgets.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Rect.h"
#include "game/Buttons.h"
#include "support/Hands.h"
#include "support/Stage.h"

namespace playtest {
namespace {

using namespace engine;
namespace ui = content::ui;
using support::kAllHands;
using support::NameOf;
using support::Stage;
using testing::HasSubstr;

// A column of buttons that count their presses, one of them locked, a button off the screen, and a card that
// covers everything once it is shown.
struct Menu {
  // A label gets an entry on its first press, so comparing the whole map also proves that no other
  // button was pressed.
  std::map<std::string, int> presses;
  Object* card = nullptr;
};

void AddMenu(Scene& scene, Menu& menu) {
  Object& canvas = ui::AddCanvas(scene);
  Object& column = ui::AddColumn(canvas, Sized(360, 400));
  for (const std::string label : {"Play", "Options", "Locked", "Quit"}) {
    // The label is captured by copy because the loop variable is gone by the time a button is
    // pressed.
    ui::AddButton(column, label, [&menu, label] { ++menu.presses[label]; }).interactable = label != "Locked";
  }
  // Anchored to the right edge and pushed 400 further right. That is more than its width of 200,
  // so no part of it is on the screen.
  ui::AddButton(
      canvas, "Beyond", [&menu] { ++menu.presses["Beyond"]; }, At(anchor::kRight, {400, 0}, {200, 60}));
  menu.card = &ui::AddPanel(canvas, "Card", Fill());
  menu.card->SetActive(false);
}

TEST(Clicking, PressesTheControlOfThatLabelOrNameWithEveryHand) {
  for (const Hands hands : kAllHands) {
    Menu menu;
    Stage stage{[&](Scene& scene) { AddMenu(scene, menu); }, {.hands = hands}};
    // The controller's focus has to go past the locked button, and back up again.
    stage.Click("Quit");
    stage.Click("Options");
    // The name of a button's object serves as well as its label.
    stage.Find("Quit").SetName("Leave");
    // The press still counts under "Quit", because the button's callback kept its own copy of the
    // label. That is why "Quit" stands at 2.
    stage.Click("Leave");
    EXPECT_EQ(menu.presses, (std::map<std::string, int>{{"Options", 1}, {"Quit", 2}})) << NameOf(hands);
  }
}

TEST(Clicking, RefusesWhatAPlayerCouldNotPress) {
  for (const Hands hands : kAllHands) {
    Menu menu;
    Stage stage{[&](Scene& scene) { AddMenu(scene, menu); }, {.hands = hands}};
    // The reason is checked as well as the throw, so that a click refused for the wrong cause does
    // not pass.
    const auto refuses = [&](const char* label, const char* why) {
      try {
        stage.Click(label);
        ADD_FAILURE() << NameOf(hands) << " clicked " << label;
      } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr(why)) << NameOf(hands) << " " << label;
      }
    };
    refuses("Locked", "disabled");
    refuses("Beyond", "off the screen");
    refuses("Nothing", "no visible control");
    // Shown last, since it would cover the other controls too and change the reason for which they
    // are refused.
    menu.card->SetActive(true);
    refuses("Play", "covered");
    EXPECT_TRUE(menu.presses.empty()) << NameOf(hands);
  }

  Menu menu;
  Stage stage{[&](Scene& scene) { AddMenu(scene, menu); }};
  // With the cursor locked there is no pointer to click with, so even a visible, enabled button
  // has to be refused.
  stage.Use<Application>().cursorLocked = true;
  EXPECT_THROW(stage.Click("Play"), Error);
  EXPECT_TRUE(menu.presses.empty());
}

// Shows an ad's card a moment after the scene starts.
class LateCard final : public Component {
 public:
  void Start() override { StartSequence(Show()); }

  Ref<Object> card;

 private:
  Sequence Show() {
    co_await RealSeconds{1};
    card->SetActive(true);
  }
};

TEST(Clicking, WaitsForAnAdThatIsOnItsWayAndClosesIt) {
  for (const Hands hands : kAllHands) {
    int closed = 0;
    Stage stage{[&](Scene& scene) {
                  Object& card = ui::AddPanel(ui::AddCanvas(scene), "Ad", Fill());
                  Button& close = ui::AddIconButton(card, "CloseAd", {}, [&closed] { ++closed; });
                  close.Owner().Require<Rect>().place = At(anchor::kTopRight, {-20, -20}, {64, 64});
                  card.SetActive(false);
                  // The sequence runs on an object of its own, because the card starts out
                  // inactive and has to be switched on from outside.
                  scene.Create("Timer").Add<LateCard>().card = &card;
                },
                {.hands = hands}};
    // Called while the card is still hidden. It appears a second later, and its button must be
    // pressed exactly once.
    stage.CloseAd();
    EXPECT_EQ(closed, 1) << NameOf(hands);
  }
  // With no ad on its way, the wait has to end in an Error and not go on for ever.
  Stage quiet{[](Scene&) {}};
  EXPECT_THROW(quiet.CloseAd(), Error);
}

// Counts the frames in which it finds each of the game's actions held, reading them as the rules do.
class ActionWatch final : public Component {
 public:
  void Update() override {
    const auto& input = Use<Input>();
    // Adding the bool makes an entry for an action even when it is not held, with a count of 0.
    // The test has to filter those out.
    const auto count = [this](std::string_view action, bool held) { frames[std::string(action)] += held; };
    for (const std::string_view button : {game::button::kInteract, game::button::kKill, game::button::kY,
                                          game::button::kA, game::button::kRun, game::button::kCrouch}) {
      count(button, input.Virtual(button).held);
    }
    // The right and left arrow keys stand in for the two shoulder buttons, so either source counts
    // as the same action.
    count(game::button::kRB, input.Virtual(game::button::kRB).held || input.Virtual(Key::kRight).held);
    count(game::button::kLB, input.Virtual(game::button::kLB).held || input.Virtual(Key::kLeft).held);
    // Pausing comes from the Escape key or from the controller's start button, and the latter is
    // read directly and not through the virtual buttons.
    count("Escape", input.Virtual(Key::kEscape).held || input.Direct(game::button::kStart).held);
    count("Tab", input.Virtual(Key::kTab).held);
  }

  std::map<std::string, int> frames;
};

TEST(Actions, ReachTheGameByWhateverStandsForThemInThePlayersHands) {
  constexpr double kHoldSeconds = 0.5;
  for (const Hands hands : kAllHands) {
    ActionWatch* watch = nullptr;
    Stage stage{[&](Scene& scene) {
                  ui::AddTouchControls(ui::AddCanvas(scene), ui::TouchLayout::kSchool);
                  watch = &scene.Create("Watch").Add<ActionWatch>();
                },
                {.hands = hands}};
    for (const char* action : {"Interact", "Kill", "Y", "A", "Run", "Crouch", "RB", "LB", "Escape", "Tab"}) {
      // The phone's screen has no button for the left shoulder.
      if (hands == Hands::kTouch && action == std::string_view{"LB"}) {
        EXPECT_THROW(stage.Hold(action, kHoldSeconds), Error);
        continue;
      }
      // Cleared for each action, so that frames counted for the one before do not show up as a
      // second action held.
      watch->frames.clear();
      stage.Hold(action, kHoldSeconds);
      // A few more frames after the release, in which an action that got stuck would go on
      // counting and overshoot the total.
      stage.Wait(0.1);
      std::map<std::string, int> held;
      for (const auto& [name, frames] : watch->frames) {
        if (frames > 0) held[name] = frames;
      }
      // Exactly one action may have been seen, which also catches a key or a touch that sets off a
      // neighbour.
      ASSERT_EQ(held.size(), 1u) << NameOf(hands) << " " << action;
      EXPECT_EQ(held.begin()->first, action) << NameOf(hands);
      // Half a second at 60 frames a second is 30, and 2 either way leaves room for the frames of
      // the press and the release.
      EXPECT_NEAR(held.begin()->second, kHoldSeconds * 60, 2) << NameOf(hands) << " " << action;
    }
    // A name that stands for no action is refused with an Error and not silently ignored.
    EXPECT_THROW(stage.Tap("Jump"), Error);
  }
}

}  // namespace
}  // namespace playtest
