/*
 * Builds small stages and checks what the playtest commands answer about them, as JSON. The State
 * tests share a lunch-break scene and a set of static game values, which the fixture sets after
 * its stage is built and clears when the test ends. Ask parses an answer so that it can be
 * compared by value, while the command table matches the raw text. The later tests call StateOf
 * directly, on scenes made for covered texts and for students. Objects filled in by a scene lambda
 * are declared before the Stage, because the lambda writes to them by reference.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/widgets/Widgets.h"
#include "engine/storage/SavedValues.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/frame/MainMenu.h"
#include "game/murder/BloodManager.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/WeaponInventory.h"
#include "playtest/Commands.h"
#include "playtest/State.h"
#include "support/ClassYard.h"
#include "support/Stage.h"

namespace playtest {
namespace {

using namespace engine;
namespace ui = content::ui;
using support::Stage;
using testing::ElementsAre;
using testing::HasSubstr;

// A lunch break in chapter 3: she carries a body, bloodied and armed, under a greeting, a note too long for
// its box and two buttons.
void AddLunchBreak(Scene& scene) {
  // Two objects share the name Desk. The furniture is a child at (5, 0, 5) and is made first, so a
  // lookup by order of creation would find it; "object Desk" has to answer with the one at (1, 0,
  // 6) instead.
  scene.Create("Classroom").AddChild("Desk", {5, 0, 5});
  scene.Create("Desk", {1, 0, 6});
  Object& player = scene.Create("Roviz", {1, 0, 2});
  player.SetTag(game::tag::kPlayer);
  player.SetRotation(Euler(0, 90, 0));

  Object& canvas = ui::AddCanvas(scene);
  ui::AddLabel(canvas, "Good afternoon", At(anchor::kTop, {0, -40}, {600, 60}));
  // The box is 60 by 20, against 600 by 60 for the greeting, so this is the one text expected
  // under "overflow".
  ui::AddLabel(canvas, "A note far too long for the little box that it was given",
               At(anchor::kTop, {0, -120}, {60, 20}));
  Object& column = ui::AddColumn(canvas, Sized(300, 160));
  ui::AddButton(column, "Resume", [] {});
  // Stays on the screen but cannot be pressed: the state lists it as not enabled, and "click Shop"
  // must answer with an error.
  ui::AddButton(column, "Shop", [] {}).interactable = false;
}

// The shared state that lasts from scene to scene, set for the lunch break and put back afterwards.
class State : public testing::Test {
 protected:
  // The stage member is initialised before this body runs, so the scene is already built when
  // these values change. AddLunchBreak cannot count on them.
  State() {
    game::DayCycle::CurrentTime = game::phase::kLunchTime;
    game::MainMenu::Chapter = game::MainMenu::kArisuChapter;
    game::ConfigGame::isInteracting = true;
    game::ConfigGame::isCarry = true;
    game::WeaponInventory::isArmed = true;
    game::BloodManager::_blood = 2;
    auto& saved = stage.GetEngine().Use<SavedValues>();
    saved.SetInt("KillCount", 3);
    // As a double, 0.06f is about 0.0599999987, not 0.06. The state test compares with 0.06, so
    // the report has to write the float in its short decimal form.
    saved.SetFloat("Volume", 0.06f);
    saved.SetString("HairCustom", "Braid");
  }

  // These values are static and outlive the stage, so without this a later test in the same
  // process would start at lunch, armed and bloodied. The body runs before the stage member is
  // destroyed.
  ~State() override {
    game::DayCycle::CurrentTime.clear();
    game::MainMenu::Chapter = 0;
    game::ConfigGame::isInteracting = game::ConfigGame::isCarry = game::WeaponInventory::isArmed = false;
    game::BloodManager::_blood = 0;
  }

  Json Ask(const std::string& line) { return Json::parse(Execute(stage, line)); }

  Stage stage{AddLunchBreak};
};

TEST_F(State, TellsOfTheDayThePlayerAndTheScreen) {
  stage.Frame();
  const Json state = Ask("state");
  EXPECT_EQ(state["ok"], true);
  EXPECT_EQ(state["scene"], "Custom");
  EXPECT_EQ(state["phase"], "Lunch Time");
  EXPECT_EQ(state["chapter"], 3);
  EXPECT_EQ(state["ad"], nullptr);
  EXPECT_EQ(state["saved"], Json::parse(R"({"HairCustom": "Braid", "KillCount": 3, "Volume": 0.06})"));
  // Numbers compare by value here, so 1 matches a position written as 1.0. The whole object is
  // compared, so a field added to the player's report must be added here too.
  EXPECT_EQ(state["player"], Json::parse(R"({"position": [1, 0, 2], "yaw": 90, "frozen": true, "busy": true,
                                             "armed": true, "blood": 2, "carrying": true, "dragging": false})"));
  // With nobody in the scene the report holds an empty array, not null.
  EXPECT_EQ(state["students"], Json::array());

  // The matcher allows further texts and any order, whereas the overflow check after it allows
  // exactly one entry.
  std::vector<std::string> texts = state["texts"];
  EXPECT_THAT(texts, testing::IsSupersetOf({"Good afternoon", "Resume", "Shop"}));
  EXPECT_THAT(state["overflow"], ElementsAre(HasSubstr("far too long")));
  EXPECT_EQ(state["controls"], Json::parse(R"([
      {"name": "Resume", "label": "Resume", "enabled": true, "focused": true},
      {"name": "Shop", "label": "Shop", "enabled": false, "focused": false}])"));
}

// The cases run in order on one stage, and each leaves its mark for the next: "object Roviz" must
// come before "place", which moves her.
TEST_F(State, AnswersEveryLineWithOneLineOfJson) {
  // Each answer is a fragment to be found in the raw text, so key order and number format count
  // here: 1.0 would not match 1.
  const struct {
    const char* line;
    const char* answer;
  } cases[] = {
      {"object Roviz", R"("position":[1.0,0.0,2.0],"yaw":90.0,"active":true,"tag":"Player")"},
      {"place Roviz 3 0 4 180", R"({"ok":true})"},
      // Her desk, and not the furniture of the same name.
      {"object Desk", R"("position":[1.0,0.0,6.0])"},
      {"wait 0.5", R"({"ok":true})"},
      {"wait -1", R"("error":"time does not run backwards")"},
      {"click \"Resume\"", R"({"ok":true})"},
      {"click Shop", R"("error":"Shop is disabled")"},
      {"goto Nowhere", R"("error":"nothing is named Nowhere")"},
      {"fly home", R"("error":"unknown command fly")"},
  };
  for (const auto& check : cases) {
    const std::string answer = Execute(stage, check.line);
    EXPECT_THAT(answer, HasSubstr(check.answer)) << check.line;
    EXPECT_EQ(answer.find('\n'), answer.npos) << check.line;
  }
  // She is still exactly where "place" put her, so neither the waits nor the failed "goto" moved
  // her.
  EXPECT_EQ(stage.Find("Roviz").Position(), (Vec3{3, 0, 4}));
  // Compares by the angle between them, so a yaw of -180 would pass as well as 180.
  EXPECT_NEAR(DeltaAngle(stage.Find("Roviz").Yaw(), 180), 0, 0.01f);
}

// What is drawn over a text hides it when it lies on its letters and cannot be read through; a dimming shade
// over the whole screen, a faint veil, the text's own parts, or a box beside its letters hide nothing.
TEST(Covered, NamesEachTextThatSomethingDrawnOverItHidesInPart) {
  Stage stage{[](Scene& scene) {
    Object& canvas = ui::AddCanvas(scene);
    ui::AddLabel(canvas, "Under a card", At(anchor::kTopLeft, {20, -20}, {400, 40}), ui::Left(ui::kBody));
    // Its box starts 80 below the top, and the card spans 10 to 70, which leaves a gap of 10. The
    // first label spans 20 to 60 and lies within the card's height.
    ui::AddLabel(canvas, "Beside a card", At(anchor::kTopLeft, {20, -80}, {400, 40}), ui::Left(ui::kBody));
    Label& own = ui::AddLabel(canvas, "With its own badge", At(anchor::kBottom, {0, 20}, {400, 40}));
    // Fills the label's whole box, but belongs to the label itself, so it must not be reported.
    ui::AddImage(own.Owner(), ui::Icon("heart"), Fill());
    ui::AddLabel(canvas, "Under a veil", At(anchor::kBottomLeft, {20, 20}, {300, 40}));
    ui::AddLabel(canvas, "Under letters", At(anchor::kRight, {-20, 0}, {300, 40}));
    // The card lies over the end of the first line, and stops short of the second.
    ui::AddPanel(canvas, "Card", At(anchor::kTopLeft, {100, -10}, {300, 60}));
    ui::AddShape(canvas, At(anchor::kBottomLeft, {0, 0}, {400, 100}), {.fill = ui::Faded(ui::kNight, 0.3f)});
    ui::AddShape(canvas, Fill(-1), {.fill = ui::Faded(ui::kNight, 0.55f)}).Owner().SetName("Shade");
    // Has the same box as "Under letters" and is added later, so its letters lie on the other's.
    // The report names the object, Caption, and not the text it shows.
    ui::AddLabel(canvas, "Over letters", At(anchor::kRight, {-20, 0}, {300, 40})).Owner().SetName("Caption");
  }};
  stage.Frame();
  const Json state = StateOf(stage);
  EXPECT_EQ(state["covered"], Json::parse(R"([{"text": "Under a card", "by": "Card"},
                                               {"text": "Under letters", "by": "Caption"}])"));
}

TEST(Students, AreToldApartAndFoundByTheNamesThatThePlayerSees) {
  support::ClassYard yard;
  content::Student standing;
  content::Student fallen;
  Stage stage{[&](Scene& scene) {
    yard = support::BuildClassYard(scene);
    standing = support::AddStander(yard, support::Classmate(0), {4, 0, -8}, {4, 0, -6});
    fallen = support::AddStander(yard, support::Classmate(1), {-4, 0, -8}, {-4, 0, -6});
  }};
  stage.Wait(0.5);
  // Sets the flag alone, with no kill played out, so "dead" has to follow the flag.
  fallen.root->Require<game::KillScriptSolo>().isDead = true;
  // The names of their objects are not the ones that count.
  standing.root->SetName("Student A");
  // From here on, a report or a search that went by object names would fail the checks below.
  fallen.root->SetName("Student B");

  const Json students = StateOf(stage)["students"];
  ASSERT_EQ(students.size(), 2u);
  for (const auto& [student, dead] : {std::pair{&standing, false}, std::pair{&fallen, true}}) {
    const std::string name{student->person->name};
    // Looks the entry up by name, so the order in which students are reported does not matter.
    const auto reported =
        std::ranges::find(students, Json(name), [](const Json& entry) { return entry["name"]; });
    // Ends the test here, since the lines below dereference the entry.
    ASSERT_NE(reported, students.end()) << name;
    EXPECT_EQ((*reported)["dead"], dead) << name;
    EXPECT_EQ((*reported)["leaving"], false) << name;
    EXPECT_EQ((*reported)["senpai"], false) << name;
    const std::vector<float> position = (*reported)["position"];
    EXPECT_LT(Distance({position[0], position[1], position[2]}, student->root->Position()), 0.01f) << name;
    EXPECT_EQ(&stage.Find(name), student->root) << name;
  }
}

}  // namespace
}  // namespace playtest
