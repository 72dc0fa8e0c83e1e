#include <gtest/gtest.h>

#include "content/clips/Controllers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/SavedValues.h"
#include "game/frame/ConfigGame.h"
#include "game/player/PkyController.h"
#include "game/player/PlayerAnimationPack.h"
#include "game/player/PlayerHeadIk.h"
#include "support/Yard.h"

namespace {

using namespace engine;
using support::YardStage;

constexpr const char* kPackKey = "CurrentAnimPack";

SceneBuild BuildYard(Scene& scene) {
  support::yard::Build(scene);
  co_return;
}

// Opens the yard again under another scene's name.
void OpenAs(YardStage& stage, const std::string& name) {
  auto& loader = stage.GetEngine().Use<SceneLoader>();
  loader.Register(name, BuildYard);
  loader.Load(name);
  stage.Frame();
  stage.Frame();
}

struct PackCase {
  const char* scene;
  int stored;
  // The pack that she moves with, of content::PlayerPacks().
  int expected;
};

void PrintTo(const PackCase& pack, std::ostream* out) { *out << pack.scene << " with " << pack.stored; }

class Packs : public testing::TestWithParam<PackCase> {};

// Where she walks as herself she takes the pack that was bought; staged scenes keep their own moves, and a
// pack that no longer exists changes nothing.
TEST_P(Packs, TheStoredPackIsWornWhereSheIsHerself) {
  const PackCase& pack = GetParam();
  YardStage stage;
  stage.Use<SavedValues>().SetInt(kPackKey, pack.stored);
  OpenAs(stage, pack.scene);
  EXPECT_EQ(stage.PlayerAnimator().Controller(), content::PlayerController(pack.expected));
}

INSTANTIATE_TEST_SUITE_P(Scenes, Packs,
                         testing::Values(PackCase{"School", 2, 2}, PackCase{"DEMO JAPAN", 1, 1},
                                         PackCase{"Apartment", 3, 3}, PackCase{"CharacterCustom", 2, 2},
                                         PackCase{"KillerRush", 2, 0}, PackCase{"School", 9, 0}));

TEST(PlayerAnimationPack, TheShopsChoiceShowsAtOnceAndIsKept) {
  YardStage stage;
  stage.Player().Require<game::PlayerAnimationPack>().SetAnimController(3);
  EXPECT_EQ(stage.PlayerAnimator().Controller(), content::PlayerController(3));
  EXPECT_EQ(stage.Use<SavedValues>().GetInt(kPackKey), 3);
  // She walks in the new manner.
  stage.Key("W", true);
  stage.Wait(0.5);
  EXPECT_EQ(stage.PlayerAnimator().CurrentClip(0), "ToughWalk");
  stage.Key("W", false);
}

// Her head turns to what she is set to look at, unless the look is off or she is busy.
TEST(PlayerHeadIk, SheTurnsHerHeadToHerGazeWhileFree) {
  YardStage stage;
  Object& head = *stage.Player().FindBelow("Head");
  auto& ik = stage.Player().Require<game::PlayerHeadIk>();
  const Vec3 toHerRight = stage.Player().Position() + Vec3{2, 1.42f, 0.6f};
  ik.lookObj->SetPosition(toHerRight);
  stage.Wait(0.3);
  const float turned = head.Forward().x;
  EXPECT_GT(turned, 0.4f);

  game::ConfigGame::isInteracting = true;
  stage.Wait(0.3);
  const float busy = head.Forward().x;
  game::ConfigGame::isInteracting = false;
  ik.ikActive = false;
  stage.Wait(0.3);
  const float off = head.Forward().x;
  EXPECT_LT(busy, 0.2f);
  EXPECT_LT(off, 0.2f);
}

// The blow of a knife kill splashes blood and sounds the stab; nothing plays her kill clips but the rules.
TEST(PkyController, TheKnifesBlowSplashesAndSounds) {
  YardStage stage;
  auto& clips = stage.Player().Require<ClipPlayer>();
  const auto& controller = stage.Controller();
  stage.Walk(1);
  EXPECT_FALSE(clips.IsPlaying());
  EXPECT_FALSE(controller._bloodParticleSystem->IsActive());

  ASSERT_TRUE(clips.Play("knifeHighSanityA"));
  ASSERT_TRUE(stage.WaitUntil([&] { return controller._bloodParticleSystem->IsActive(); },
                              clips.ClipLength("knifeHighSanityA")));
  EXPECT_TRUE(controller._bloodParticleSystem->Require<ParticleSystem>().IsPlaying());
  EXPECT_TRUE(controller._knifeStab->IsPlaying());
}

}  // namespace
