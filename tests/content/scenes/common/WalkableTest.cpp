#include "content/scenes/common/Walkable.h"

#include <gtest/gtest.h>

#include <set>

#include "content/clips/Staging.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkirtCloth.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/OrbitRig.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Application.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/frame/WalkAudio.h"
#include "game/player/CineTouch.h"
#include "game/player/PkyController.h"
#include "support/Yard.h"

namespace {

using namespace engine;
using playtest::Hands;
using support::YardStage;

// Tagged objects below her, by tag.
Object* TaggedBelow(Object& root, std::string_view tag) {
  for (const Ref<Object>& tagged : root.GetScene().FindAllWithTag(tag)) {
    if (tagged->IsWithin(root) && tagged.Get() != &root) return tagged.Get();
  }
  return nullptr;
}

// What the rules of a kill, a carry and her footsteps find on her, where they find it.
TEST(Player, HerRigHasEveryPlaceTheRulesLookFor) {
  YardStage stage;
  Object& her = stage.Player();
  EXPECT_EQ(her.Name(), "Player");
  EXPECT_EQ(stage.GetScene().FindWithTag(game::tag::kPlayer), &her);

  // The pivot is at her soles: standing on the floor, she is at its height, and her capsule's bottom with
  // her.
  stage.Wait(0.5);
  EXPECT_NEAR(her.Position().y, 0, 0.005f);
  const auto& capsule = her.Require<CharacterController>();
  EXPECT_NEAR(capsule.center.y - capsule.height / 2, 0, 1e-4f);

  // The victim's spot is ahead of her; the footstep ray starts inside her, above any step she climbs.
  EXPECT_EQ(her.Child(7).LocalPosition(), content::staging::kVictimSpot);
  const Vec3 ray = her.Child(8).LocalPosition();
  EXPECT_GT(ray.y, capsule.stepOffset);
  EXPECT_LT(ray.y, capsule.height);
  for (std::string_view tag : {game::tag::kKillPosPlayer, game::tag::kKillPosAfter, game::tag::kCarryPos,
                               game::tag::kCarryDirection}) {
    EXPECT_NE(TaggedBelow(her, tag), nullptr) << tag;
  }
  EXPECT_NE(her.Get<SkirtCloth>(), nullptr);
  // The rules address her first seven layers by number; those after them only shape her hands.
  EXPECT_GE(her.Require<Animator>().Controller()->layers.size(), 7u);
}

// Her footsteps are heard from the walk's own steps, and know the ground under her.
TEST(Player, HerStepsFindTheGround) {
  YardStage stage;
  auto& steps = stage.Player().Require<game::WalkAudio>();
  EXPECT_EQ(steps.Floor, "");
  stage.Walk(1);
  EXPECT_EQ(steps.Floor, "Default");
}

TEST(Walkable, HoldsWhatEverySceneSheWalksInNeeds) {
  YardStage stage;
  Scene& scene = stage.GetScene();
  auto& config = stage.The<game::ConfigGame>();
  auto& day = config.Owner().Require<game::DayCycle>();
  EXPECT_EQ(config._dayCycle.Get(), &day);
  EXPECT_EQ(game::DayCycle::CurrentTime, "Before Class");
  EXPECT_EQ(day._sun.Get(), scene.Find<Light>());

  Camera* camera = Camera::Main(scene);
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->Owner().Get<CameraBrain>(), nullptr);
  EXPECT_NE(camera->Owner().Get<PostProcessLayer>(), nullptr);
  OrbitRig& rig = stage.Rig();
  EXPECT_EQ(config._freeLook.Get(), &rig);
  EXPECT_EQ(rig.follow.Get(), &stage.Player());
  EXPECT_EQ(rig.Owner().Components().size(), 1u);

  ASSERT_EQ(scene.AllOf(TypeOf<Canvas>()).size(), 1u);
  Object& canvas = scene.AllOf(TypeOf<Canvas>()).front()->Owner();
  EXPECT_EQ(canvas.Child(0).Name(), "Container");
  ASSERT_FALSE(config._mobileObj.empty());
  EXPECT_NE(config._mobileObj.front()->GetInChildren<Joystick>(), nullptr);
  ASSERT_TRUE(config._talkUI);
  EXPECT_EQ(config._talkUI->Children().size(), 4u);
  EXPECT_TRUE(config._talkUI->IsWithin(canvas));

  const auto& controller = stage.Controller();
  EXPECT_EQ(controller._cineFreelook.Get(), &rig);
  EXPECT_EQ(controller.cam.Get(), &camera->Owner());
  EXPECT_EQ(stage.The<game::CineTouch>().cineCam.Get(), &rig);
  // The mouse looks around from the start.
  EXPECT_TRUE(stage.GetEngine().Use<Application>().cursorLocked);
}

// The touch controls are a phone's alone.
TEST(Walkable, ShowsTheTouchControlsOnAPhoneOnly) {
  {
    YardStage desktop;
    EXPECT_FALSE(desktop.The<game::ConfigGame>()._mobileObj.front()->IsActive());
  }
  YardStage phone{{.hands = Hands::kTouch}};
  EXPECT_TRUE(phone.The<game::ConfigGame>()._mobileObj.front()->IsActive());
}

struct Motion {
  const char* what;
  void (*begin)(YardStage& stage);
  void (*end)(YardStage& stage);
};

void Nothing(YardStage&) {}
void HoldW(YardStage& stage) { stage.Key("W", true); }
void ReleaseW(YardStage& stage) { stage.Key("W", false); }
void HoldWAndShift(YardStage& stage) {
  stage.Key("W", true);
  stage.Key("Left Shift", true);
}
void ReleaseWAndShift(YardStage& stage) {
  stage.Key("W", false);
  stage.Key("Left Shift", false);
}
void Crouch(YardStage& stage) { stage.TapKey("C"); }
void CrouchAndHoldW(YardStage& stage) {
  stage.TapKey("C");
  stage.Key("W", true);
}

constexpr Motion kMotions[] = {{"standing", Nothing, Nothing},
                               {"walking", HoldW, ReleaseW},
                               {"running", HoldWAndShift, ReleaseWAndShift},
                               {"crouching", Crouch, Nothing},
                               {"creeping", CrouchAndHoldW, ReleaseW}};

// Each thing that she does shows as a motion of its own, and none leaves her in the rest pose, in which every
// bone is unturned.
TEST(Player, EachMotionShowsAsItsOwnClipAndNeverTheRestPose) {
  std::set<std::string> clips;
  for (const Motion& motion : kMotions) {
    YardStage stage;
    motion.begin(stage);
    stage.Wait(0.6);
    const auto& animator = stage.PlayerAnimator();
    clips.insert(std::string{animator.CurrentClip(0)});
    const Object& arm = *stage.Player().FindBelow("RightArm");
    const Object& thigh = *stage.Player().FindBelow("LeftUpLeg");
    EXPECT_GT(AngleBetween(arm.LocalRotation() * kUp, kUp) + AngleBetween(thigh.LocalRotation() * kUp, kUp),
              5)
        << motion.what;
    motion.end(stage);
  }
  EXPECT_EQ(clips.size(), std::size(kMotions));
}

}  // namespace
