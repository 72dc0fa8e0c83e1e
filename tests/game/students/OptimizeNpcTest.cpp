/*
 * Checks that a student's animator is switched off by distance from the player, and that it stays
 * off for a body even when she is near, so that the fall is not overridden by the animation.
 */
#include "game/students/OptimizeNpc.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/murder/KillScriptSolo.h"
#include "support/ClassYard.h"
#include "support/Stage.h"

namespace {

using namespace engine;

TEST(OptimizeNpc, AStudentFarFromHerStandsFrozen) {
  support::ClassYard yard;
  content::Student student;
  support::Stage stage{[&](Scene& scene) {
    yard = support::BuildClassYard(scene);
    student = support::AddStander(yard, support::Classmate(4), {0, 0, -8}, {0, 0, 0});
  }};
  // Exactly 40 m still counts as near and 40.01 does not. The last distance, 12, shows that a
  // frozen student starts moving again.
  for (const float metres : {40.0f, 40.01f, 12.0f}) {
    yard.player->SetPosition(student.root->Position() + Vec3{0, 0, -metres});
    stage.Frame();
    EXPECT_EQ(student.body.animator->IsEnabled(), metres <= 40) << metres;
  }
}

}  // namespace

namespace {

TEST(OptimizeNpc, ABodyFallsWhereItLiesHoweverNearSheIs) {
  support::ClassYard yard;
  content::Student student;
  support::Stage stage{[&](Scene& scene) {
    yard = support::BuildClassYard(scene);
    student = support::AddStander(yard, support::Classmate(4), {0, 0, -8}, {0, 0, 0});
  }};
  yard.player->SetPosition({0, 0, -10});
  stage.Frame();
  // The player is 2 m away, where a living student would be animated. Two seconds later the hips
  // have to be below 0.4 m, which shows that the body really fell.
  student.root->Require<game::KillScriptSolo>().InstaKill();
  stage.Wait(2);
  EXPECT_FALSE(student.body.animator->IsEnabled());
  EXPECT_LT(student.body.hips->Position().y, 0.4f);
}

}  // namespace
