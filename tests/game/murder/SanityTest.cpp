#include "game/murder/Sanity.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Label.h"
#include "game/frame/ConfigGame.h"
#include "support/KillYard.h"

namespace {

using namespace engine;
using support::KillStage;
namespace kill_yard = support::kill_yard;

struct Deeds {
  bool killing = false;
  bool carrying = false;
  bool dragging = false;

  void Apply() const {
    game::ConfigGame::isKilling = killing;
    game::ConfigGame::isCarry = carrying;
    game::ConfigGame::isPushing = dragging;
  }
};

float Saturation(KillStage& stage) {
  return Camera::Main(stage.GetScene())->Owner().Require<PostProcessVolume>().colorGrading.saturation;
}

// Only the heaviest of what she does counts: a carry, then a drag, then a kill.
TEST(Sanity, ItDrainsByTheHeaviestOfWhatSheIsDoing) {
  struct Case {
    const char* what;
    Deeds deeds;
    float perSecond;
  };
  const Case kCases[] = {
      {"nothing", {}, 0},
      {"killing", {.killing = true}, 7},
      {"carrying", {.carrying = true}, 4},
      {"dragging", {.dragging = true}, 2},
      {"carrying in the middle of a kill", {.killing = true, .carrying = true}, 4},
      {"dragging in the middle of a kill", {.killing = true, .dragging = true}, 2},
  };
  for (const Case& doing : kCases) {
    SCOPED_TRACE(doing.what);
    KillStage stage;
    game::Sanity& sanity = stage.PlayerSanity();
    doing.deeds.Apply();
    stage.Wait(2);
    Deeds{}.Apply();
    EXPECT_NEAR(sanity.sanityFloat, 100 - 2 * doing.perSecond, 0.2f);
    const bool busy = doing.perSecond > 0;
    // Her tension builds by 0.12 a second, to no more than 0.3.
    EXPECT_NEAR(sanity.Tweight, busy ? 0.24f : 0, 0.02f);
    EXPECT_NEAR(stage.PlayerAnimator().LayerWeight(game::Sanity::kTensionLayer), sanity.Tweight, 0.01f);
  }
}

TEST(Sanity, HerTensionRisesNoHigherThanItsMost) {
  KillStage stage;
  game::Sanity& sanity = stage.PlayerSanity();
  Deeds{.dragging = true}.Apply();
  EXPECT_TRUE(stage.WaitUntil([&] { return !stage.PlayerAnimator().GetBool("SanityArms"); }, 0.1))
      << "her arms are busy";
  stage.Wait(5);
  Deeds{}.Apply();
  stage.Frame();
  EXPECT_FLOAT_EQ(sanity.Tweight, sanity.maxTweight);
  EXPECT_TRUE(stage.PlayerAnimator().GetBool("SanityArms"));
}

// Below 80, 40 and 15 her head twitches harder and the world greys a step at a time; right on a boundary
// the step stays as it was, whichever side she came from.
TEST(Sanity, ItGreysTheWorldInThreeSteps) {
  struct Case {
    float sanity;
    int phase;
    float twitch;
    float saturation;
  };
  // One after the other, down and back up.
  const Case kCases[] = {{100, 0, 0, 15},    {79, 1, 0.6f, -15}, {40, 1, 0.6f, -15},
                         {39, 2, 0.8f, -30}, {15, 2, 0.8f, -30}, {14.9f, 3, 1, -55},
                         {40, 3, 1, -55},    {41, 1, 0.6f, -15}, {80, 0, 0, 15}};
  KillStage stage;
  game::Sanity& sanity = stage.PlayerSanity();
  Animator& animator = stage.PlayerAnimator();
  for (const Case& step : kCases) {
    SCOPED_TRACE(step.sanity);
    sanity.sanityFloat = step.sanity;
    stage.Wait(2);
    EXPECT_EQ(sanity._saturationPhase, step.phase);
    EXPECT_EQ(animator.GetBool("SanityHead"), step.phase > 0);
    EXPECT_FLOAT_EQ(animator.GetFloat("SanityHeadFloat"), step.twitch);
    EXPECT_NEAR(Saturation(stage), step.saturation, 0.5f);
  }
}

TEST(Sanity, TheMeterShowsWholePercents) {
  KillStage stage;
  game::Sanity& sanity = stage.PlayerSanity();
  sanity.sanityFloat = 68.9f;
  stage.Frame();
  EXPECT_EQ(sanity._sanityText->Text(), "68%");
  EXPECT_TRUE(stage.Shows("68%"));
}

// Within two metres of a calming place she gets back three points a second, even while dragging a body,
// which costs her two.
TEST(Sanity, ACalmingPlaceSoothesHerWithinTwoMetres) {
  struct Case {
    float metres;
    float perSecond;
  };
  for (const Case& standing : {Case{1.9f, 1}, Case{2.1f, -2}}) {
    SCOPED_TRACE(standing.metres);
    KillStage stage;
    game::Sanity& sanity = stage.PlayerSanity();
    sanity.sanityFloat = 50;
    stage.StandAt(kill_yard::kCalmingSpot - Vec3{standing.metres, 0, 0}, 90);
    Deeds{.dragging = true}.Apply();
    stage.Wait(2);
    Deeds{}.Apply();
    EXPECT_NEAR(sanity.sanityFloat, 50 + 2 * standing.perSecond, 0.2f);
  }
}

TEST(Sanity, ACalmingPlaceEasesHerTension) {
  KillStage stage;
  game::Sanity& sanity = stage.PlayerSanity();
  sanity.Tweight = 0.3f;
  stage.StandAt(kill_yard::kCalmingSpot - Vec3{1, 0, 0}, 90);
  stage.Wait(2);
  EXPECT_NEAR(sanity.Tweight, 0.2f, 0.01f);
}

}  // namespace
