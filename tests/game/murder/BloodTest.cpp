/*
 * Plays out in the yard how blood marks the player: the stains a kill puts on her body, hair and
 * face, the tap that washes them off, and the prints her shoes leave after a pool. The stain tests
 * change game::BloodManager::_blood, through a real kill or by writing it, let time pass so that
 * the game can act on it, and then compare the textures on her materials. The blood count, the
 * chosen face and the busy flag are statics outside the stage, so the tests that write the face or
 * the flag set it back at their end.
 */
#include "game/murder/BloodManager.h"

#include <gtest/gtest.h>

#include "content/characters/Character.h"
#include "content/characters/Roster.h"
#include "content/scenes/school/Blood.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "game/customisation/CharacterCustom.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/BloodFootprint.h"
#include "game/murder/WashHands.h"
#include "game/player/Prompt.h"
#include "support/Hands.h"
#include "support/KillYard.h"
#include "support/Yard.h"

namespace {

using namespace engine;
using content::props::WeaponKind;
using support::KillStage;
namespace kill_yard = support::kill_yard;

struct Stains {
  // Body and hair hold null while she is clean; the face has a picture either way, so it is
  // compared with Face() instead.
  TexturePtr body, face, hair;
};

Stains StainsOn(KillStage& stage) {
  const content::Character& roviz = stage.School().player.body;
  return {roviz.bodyMaterial->mainTexture, roviz.faceMaterial->mainTexture, roviz.hairMaterial->mainTexture};
}

TexturePtr Face(bool bloody) { return content::BloodyFaces(content::roster::Roviz().look)[bloody ? 1 : 0]; }

// South of the tap, out of its volume, facing it.
void StandBeforeTap(KillStage& stage) { stage.StandAt(kill_yard::kTap.position - Vec3{0, 0, 2.2f}, 0); }

// The push is let go before returning, so she does not walk on while the caller checks or presses
// something else.
void WalkAhead(KillStage& stage, double seconds) {
  switch (stage.GetHands()) {
    case playtest::Hands::kKeyboardAndMouse:
      stage.Key("W", true);
      stage.Wait(seconds);
      stage.Key("W", false);
      break;
    case playtest::Hands::kController:
      stage.Stick(Stick::kLeft, {0, 0.5f});
      stage.Wait(seconds);
      stage.Stick(Stick::kLeft, {0, 0});
      break;
    case playtest::Hands::kTouch:
      stage.Touch(support::yard::kJoystickFinger, support::yard::kJoystickMiddle + support::yard::kSlightPush,
                  true);
      stage.Wait(seconds);
      stage.Touch(support::yard::kJoystickFinger, support::yard::kJoystickMiddle + support::yard::kSlightPush,
                  false);
      break;
  }
  stage.Frame();
}

// The tap's prompt on the canvas, or null.
const Object* WashPrompt(KillStage& stage) {
  // Climbs from the label's own object through its parents to the nearest one named "Prompt"; a
  // matching label with no such ancestor is passed over and the search goes on.
  for (const Label* label : stage.GetScene().FindAll<Label>()) {
    if (label->Text() != game::WashHands::kLabel) continue;
    for (const Object* object = &label->Owner(); object; object = object->Parent()) {
      if (object->Name() == "Prompt") return object;
    }
  }
  return nullptr;
}

TEST(Blood, AKillStainsHerAndOneTouchAtATapWashesItOff) {
  for (const playtest::Hands hands : support::kAllHands) {
    SCOPED_TRACE(support::NameOf(hands));
    KillStage stage{{{{0, 0, 0}, {0, 0, 5}}}, {.hands = hands}};
    EXPECT_EQ(StainsOn(stage).body, nullptr) << "she comes to school clean";
    stage.TakeWeapon(WeaponKind::kKnife);
    // On touch the slot is chosen by its button on the canvas, otherwise by the number key.
    hands == playtest::Hands::kTouch ? stage.Click("SlotRight") : stage.TapKey("2");
    stage.StandBehind(stage.Student(0));
    stage.KillAndWait(1);
    // The stain pictures are indexed by blood level, so the checks below against picture 1 hold
    // only if the kill added exactly one.
    ASSERT_EQ(game::BloodManager::_blood, 1);
    Stains stains = StainsOn(stage);
    EXPECT_EQ(stains.body, content::BloodStains()[1]);
    EXPECT_EQ(stains.hair, content::BloodStains()[1]);
    EXPECT_EQ(stains.face, Face(true));

    StandBeforeTap(stage);
    WalkAhead(stage, 1);
    ASSERT_TRUE(WashPrompt(stage)) << "she is at the tap";
    EXPECT_FLOAT_EQ(WashPrompt(stage)->Require<Rect>().opacity, 1);
    stage.Action("Interact", true);
    // So short a hold tells a wash at one touch from a meter that fills slowly.
    stage.Wait(0.05);
    EXPECT_EQ(game::BloodManager::_blood, 0) << "washing takes no time";
    EXPECT_GT(game::Prompt::_promptFloat, 0.5f) << "the meter jumped to full";
    stage.Action("Interact", false);
    stage.Frame();
    // The earlier stains are a snapshot of the textures, so they must be read again after the
    // wash.
    stains = StainsOn(stage);
    EXPECT_EQ(stains.body, nullptr);
    EXPECT_EQ(stains.hair, nullptr);
    EXPECT_EQ(stains.face, Face(false));
  }
}

// With nothing to wash off, or while she is busy, the tap's prompt is dim and holding "Interact" does
// nothing there.
TEST(Blood, TheTapRefusesTheCleanAndTheBusy) {
  struct Case {
    const char* what;
    int blood;
    bool busy;
  };
  // The busy case has blood to wash off, so only being busy can be what refuses her.
  for (const Case& tried : {Case{"clean", 0, false}, Case{"busy", 2, true}}) {
    SCOPED_TRACE(tried.what);
    KillStage stage;
    StandBeforeTap(stage);
    WalkAhead(stage, 1);
    // Set once she is at the tap, so the walk there happens before she counts as busy.
    game::BloodManager::_blood = tried.blood;
    game::ConfigGame::isInteracting = tried.busy;
    stage.Action("Interact", true);
    // Ten times the hold that washes her in the test above.
    stage.Wait(0.5);
    ASSERT_TRUE(WashPrompt(stage));
    EXPECT_NEAR(WashPrompt(stage)->Require<Rect>().opacity, 1.0f / 3, 1e-4f);
    EXPECT_EQ(game::BloodManager::_blood, tried.blood);
    // For the clean case the blood is 0 whether or not the tap worked, so the meter is what shows
    // the refusal.
    EXPECT_LT(game::Prompt::_promptFloat, 1);
    stage.Action("Interact", false);
    game::ConfigGame::isInteracting = false;
  }
}

// Each level of blood has its picture, and beyond the last the last stays; a face that the player chose
// keeps its own picture whatever the level.
TEST(Blood, EachLevelShowsItsStains) {
  const auto& levels = content::BloodStains();
  const int last = static_cast<int>(levels.size()) - 1;
  struct Case {
    int blood;
    int face;
    TexturePtr body;
    // Looked at only when face is 0; with another face the expected picture is that face's own.
    bool bloodyFace;
  };
  // One after the other, as the kills of a day add up.
  const Case kCases[] = {{0, 0, levels[0], false},
                         {1, 0, levels[1], true},
                         {last, 0, levels.back(), true},
                         {last + 2, 0, levels.back(), true},
                         {2, 1, levels[2], false}};
  // One stage serves all the cases, so the last one also shows the stains going down, from beyond
  // the last level to level 2.
  KillStage stage;
  for (const Case& shown : kCases) {
    SCOPED_TRACE(testing::Message() << "blood " << shown.blood << ", face " << shown.face);
    game::CharacterCustom::FaceId = shown.face;
    const TexturePtr ownFace =
        stage.School().player.body.faceTextures.at(static_cast<std::size_t>(shown.face));
    game::BloodManager::_blood = shown.blood;
    stage.Frame();
    const Stains stains = StainsOn(stage);
    EXPECT_EQ(stains.body, shown.body);
    EXPECT_EQ(stains.hair, shown.body);
    // With blood 2 and face 1, body and hair show levels[2] while the face stays faceTextures[1].
    EXPECT_EQ(stains.face, shown.face == 0 ? Face(shown.bloodyFace) : ownFace);
  }
  game::CharacterCustom::FaceId = 0;
}

// The pointers belong to the scene, so the list is taken afresh for each check; inactive prints
// are left out.
std::vector<const Object*> Footprints(KillStage& stage) {
  std::vector<const Object*> prints;
  for (const auto& object : stage.GetScene().Objects()) {
    if (object->Name() == "Footprint" && object->IsActive()) prints.push_back(object.get());
  }
  return prints;
}

// A pool in her way: for ten seconds after she steps in it her shoes leave prints on the floor, toes along
// her way. A second pool on the way does not make them last longer.
TEST(Footprints, APoolWetsHerShoesForTenSeconds) {
  KillStage stage;
  stage.StandAt({0, 0, -4}, 0);
  // She starts at z -4 heading north, so this pool is one metre ahead and the next one five.
  stage.GetScene().Instantiate(content::MakeSteppedInPool, Vec3{0, 0, -3});
  stage.GetScene().Instantiate(content::MakeSteppedInPool, Vec3{0, 0, 1});
  auto& prints = stage.Player().Require<game::BloodFootprint>();
  EXPECT_FALSE(prints.isFootprintsEnable);

  // Held until the end of the test, so she is still walking when her shoes dry.
  stage.Key("W", true);
  ASSERT_TRUE(stage.WaitUntil([&] { return prints.isFootprintsEnable; }, 2));
  const double wetAt = stage.Now();
  stage.Wait(3);
  const std::size_t early = Footprints(stage).size();
  EXPECT_GE(early, 4u) << "about two steps a second";
  for (const Object* print : Footprints(stage)) {
    EXPECT_NEAR(print->Position().y, 0, 0.02f) << "on the floor";
    EXPECT_NEAR(print->Position().x, 0, 0.3f) << "where she walked";
    EXPECT_GT(glm::dot(print->Child(0).Forward(), stage.Player().Forward()), 0.95f) << "toes ahead";
  }
  // Three of the ten seconds have gone, so about seven remain and eight are allowed.
  ASSERT_TRUE(stage.WaitUntil([&] { return !prints.isFootprintsEnable; }, 8));
  EXPECT_NEAR(stage.Now() - wetAt, 10, 0.1);
  const std::size_t all = Footprints(stage).size();
  EXPECT_GT(all, early);
  // At about two steps a second this is some three steps on dry shoes; an equal count also means
  // that the older prints are still there.
  stage.Wait(1.5);
  stage.Key("W", false);
  EXPECT_EQ(Footprints(stage).size(), all) << "dry shoes leave nothing";
}

}  // namespace
