/*
 * Checks when a standing student turns her head to the player and how fast that attention comes
 * and goes. Build fills a Face while the Stage sets up its scene, so the Face is declared first
 * and outlives the Stage. The tests move the player or flip a condition, let frames pass, then
 * read lookWeight for the intent and GazeError for where the head bone really points.
 */
#include "game/students/NpcHeadIk.h"

#include <gtest/gtest.h>

#include "game/frame/ConfigGame.h"
#include "support/ClassYard.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using support::ClassYard;
using support::Stage;

constexpr Vec3 kSpot{0, 0, -8};

struct Face {
  ClassYard yard;
  content::Student student;

  game::NpcHeadIk& Head() const { return student.root->Require<game::NpcHeadIk>(); }
  // Where the bone of the head points, against the way to her eyes, in degrees.
  float GazeError() const {
    const Object& head = *student.body.head;
    return AngleBetween(Flat(head.Forward()), Flat(yard.setting.playerHead->Position() - head.Position()));
  }
};

std::function<void(Scene&)> Build(Face& face) {
  return [&face](Scene& scene) {
    face.yard = support::BuildClassYard(scene);
    face.student = support::AddStander(face.yard, support::Classmate(3), kSpot, kSpot + kForward);
  };
}

TEST(NpcHeadIk, TurnsTheHeadToHerWhileSheStandsCloseInFront) {
  struct Case {
    const char* where;
    Vec3 offset;
    bool looks;
  };
  // She faces +z. The first offset is 1.87 m away and about 16 degrees off her front; the third is
  // nearer, at 1.58 m, but about 72 degrees to the side, so it is refused for its angle.
  const Case cases[] = {
      {"close in front", {0.5f, 0, 1.8f}, true},
      {"two metres away", {0, 0, 2.05f}, false},
      {"beside, beyond the turn of a neck", {1.5f, 0, 0.5f}, false},
      {"behind", {0, 0, -1.2f}, false},
  };
  for (const Case& standing : cases) {
    Face face;
    Stage stage{Build(face)};
    face.yard.player->SetPosition(kSpot + standing.offset);
    stage.Wait(3);
    EXPECT_NEAR(face.Head().lookWeight, standing.looks ? 1 : 0, 0.01f) << standing.where;
    if (standing.looks) {
      EXPECT_LT(face.GazeError(), 12) << standing.where;
    }
  }
}

TEST(NpcHeadIk, TheHeadEasesBackWhileSheIsBusyOrCrouchingAndNeverTurnsWhenSwitchedOff) {
  Face face;
  Stage stage{Build(face)};
  face.yard.player->SetPosition(kSpot + Vec3{1.2f, 0, 1.5f});
  stage.Frame();
  // The weight closes 2.5 times the gap each second; it starts over 1 and is held to 0..1.
  EXPECT_NEAR(face.Head().lookWeight, 1, 1e-4f);
  game::ConfigGame::isInteracting = true;
  stage.Frame();
  EXPECT_NEAR(face.Head().lookWeight, 1 - 2.5f / 60, 1e-3f);
  stage.Wait(3);
  EXPECT_LT(face.Head().lookWeight, 0.01f);
  game::ConfigGame::isInteracting = false;
  stage.Wait(3);
  ASSERT_GT(face.Head().lookWeight, 0.99f);
  // Crouching, she is beneath notice.
  stage.TapKey("C");
  stage.Wait(3);
  EXPECT_LT(face.Head().lookWeight, 0.01f);
  stage.TapKey("C");

  face.Head().ikActive = false;
  stage.Wait(3);
  EXPECT_GT(face.Head().lookWeight, 0.99f);
  // The player stands about 39 degrees to her side, so a head left to the animation misses by more
  // than 25 even though the weight has climbed back to 1.
  EXPECT_GT(face.GazeError(), 25) << "the head keeps to the animation";
}

}  // namespace
