// A hand that holds something closes round it, so that its fingertips come back round the handle: hers with
// each weapon in the school and with the frying pan in Killer Rush, and each knife and bunch of flowers that
// someone holds in an ending, her own knife before her eyes in Dav's among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/characters/Skeleton.h"
#include "content/scenes/endings/EndingWatch.h"
#include "game/chapters/EndingDialogue.h"
#include "game/murder/Weapon.h"
#include "support/KillYard.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using content::Bone;

// Degrees between the way her hand points and the way her fingertips point: a hand that has closed round a
// handle has its fingertips turned back toward the palm; a flat hand, or one that only folds at the
// knuckles, falls well short.
constexpr float kClosedRound = 150;
// Seconds for a hand to close once it has something in it.
constexpr double kClosing = 0.6;

// The way that a bone of her right hand points: at rest the hand and its fingers lie along one line.
Vec3 Pointing(const Object& body, Bone bone) {
  const Vec3 atRest =
      Normalized(content::RestPosition(Bone::kRightFingers) - content::RestPosition(Bone::kRightHand));
  return body.FindBelow(content::BoneName(bone))->Rotation() * atRest;
}

// How far her right fingers have curled, in degrees.
float CurlOf(const Object& body) {
  const float cosine = glm::dot(Pointing(body, Bone::kRightHand), Pointing(body, Bone::kRightFingerTips));
  return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

TEST(Grip, SheClosesHerHandRoundEachWeaponThatSheTakes) {
  for (const content::props::WeaponKind kind : content::props::kWeaponKinds) {
    support::KillStage stage;
    stage.TakeWeapon(kind);
    stage.TapKey("2");
    stage.Wait(kClosing);
    const game::Weapon& weapon = stage.WeaponOf(kind);
    ASSERT_TRUE(weapon._handWeapon && weapon._handWeapon->IsActive()) << content::props::WeaponName(kind);
    EXPECT_GE(CurlOf(stage.Player()), kClosedRound) << content::props::WeaponName(kind);
  }
}

// Someone in an ending who holds something: reached by clicking through those choices, and waited for until
// the thing shows in that hand.
struct HeldInAnEnding {
  const char* scene;
  std::vector<const char*> choices;
  Ref<Object> game::EndingDialogue::*holder;
  const char* prop;
};

const HeldInAnEnding kHeldInEndings[] = {
    // Before her own eyes, as she weighs the choice.
    {"DavEnding", {}, &game::EndingDialogue::Roviz, "Knife"},
    {"ArisuEnding", {"LeftReply", "RightReply", "Kill"}, &game::EndingDialogue::Roviz, "Knife"},
    // Behind her back, and later the knife from the floor.
    {"SakuraEnding", {}, &game::EndingDialogue::Rina, "Bouquet"},
    {"SakuraEnding", {}, &game::EndingDialogue::Rina, "Knife"},
    {"SakuraAlternativeEnding", {}, &game::EndingDialogue::Sakura, "Bouquet"},
};

TEST(Grip, InTheEndingsEachHandThatHoldsSomethingIsClosedRoundIt) {
  constexpr double kLongestWait = 300;
  for (const HeldInAnEnding& held : kHeldInEndings) {
    SCOPED_TRACE(testing::Message() << held.scene << ", " << held.prop);
    support::TempDir folder;
    playtest::Driver driver({.dataDir = folder.Path(), .scene = held.scene});
    endings::EndingWatch watch{driver};
    for (const char* choice : held.choices) {
      ASSERT_TRUE(watch.PlayUntilShown(choice)) << choice << " never came";
      driver.Click(choice);
    }
    const Object& body = *(watch.Ending().*held.holder);
    const Object* prop = body.FindBelow(held.prop);
    ASSERT_TRUE(prop);
    ASSERT_TRUE(watch.PlayUntil([&] { return prop->IsActive(); }, kLongestWait)) << "it never showed";
    watch.Play(kClosing);
    EXPECT_GE(CurlOf(body), kClosedRound);
  }
}

TEST(Grip, InKillerRushTheFryingPanIsHeldInAClosedHand) {
  playtest::Driver driver({.scene = "KillerRush"});
  driver.Wait(kClosing);
  driver.Click("StartMatch");
  driver.Wait(kClosing);
  ASSERT_TRUE(driver.Player().FindBelow("FryingPan"));
  EXPECT_GE(CurlOf(driver.Player()), kClosedRound);
}

}  // namespace
