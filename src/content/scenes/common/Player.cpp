#include "content/scenes/common/Player.h"

#include "content/characters/PlayerLook.h"
#include "content/clips/Controllers.h"
#include "content/clips/Staging.h"
#include "content/effects/Effects.h"
#include "content/sounds/Soundscape.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CharacterController.h"
#include "game/Tags.h"
#include "game/player/PlayerAnimationPack.h"
#include "game/player/PlayerHeadIk.h"

namespace content {
namespace {

// Her capsule, from the soles up, standing and crouched. It is a little narrower than her shoulders so that
// she fits between desks.
constexpr float kCapsuleRadius = 0.23f;
constexpr float kStandingHeight = 1.56f;
constexpr float kCrouchingHeight = 1.0f;

// What the camera circles: her upper chest, and lower while she crouches.
constexpr Vec3 kCameraLook{0, 1.25f, 0};
constexpr Vec3 kCrouchCameraLook{0, 0.8f, 0};
// Inside her, above the highest step, so that the footstep ray always starts over the ground she treads.
constexpr Vec3 kFootstepRayOrigin{0, 0.4f, 0};
// Straight ahead at eye level: she looks where she goes unless something draws her eyes.
constexpr Vec3 kGaze{0, 1.42f, 3};
// Where a knife meets a victim facing her, at chest height.
constexpr Vec3 kStabPoint{0, 1.15f, 0.45f};

// The two places by which a victim is held and left during a kill, as children 7 and 8 must come first.
void AddKillSpots(Object& root) {
  Object& victim = root.AddChild("VictimSpot", staging::kVictimSpot);
  victim.SetTag(game::tag::kKillPosPlayer);
  root.AddChild("FootstepRay", kFootstepRayOrigin);
  root.AddChild("AfterKillSpot", staging::kAfterKillSpot).SetTag(game::tag::kKillPosAfter);
}

void AddCarrySpots(Object& root) {
  Object& anchor = root.AddChild("CarryAnchor", staging::kCarryAnchor);
  anchor.AddChild("CarryPos", staging::kCarryPos).SetTag(game::tag::kCarryPos);
  anchor.AddChild("CarryDirection", staging::kCarryDirection).SetTag(game::tag::kCarryDirection);
}

// The way she moves, by the pack that the player chose, and the knife kills, which only the rules play.
void AddAnimation(const Character& body) {
  Object& root = *body.root;
  body.animator->SetController(PlayerController());
  root.Add<game::PlayerAnimationPack>().animControllers = PlayerPacks();
  root.Add<ClipPlayer>(KnifeClips());
}

game::PkyController& AddController(Object& root) {
  root.Add<CharacterController>(kCapsuleRadius, kStandingHeight, Vec3{0, kStandingHeight / 2, 0});
  auto& controller = root.Add<game::PkyController>();
  controller.crouchHeight = kCrouchingHeight;
  controller.crouchCenterY = kCrouchingHeight / 2;
  controller.normalCamlook = root.AddChild("CameraLook", kCameraLook);
  controller.crouchCamlook = root.AddChild("CrouchCameraLook", kCrouchCameraLook);

  Object& spray = AddBloodSpray(root, kStabPoint);
  spray.SetActive(false);
  controller._bloodParticleSystem = spray;
  controller._knifeStab = AddSound(root.AddChild("KnifeStab", kStabPoint), Sfx::kStab);
  return controller;
}

}  // namespace

PlayerRig AddPlayer(Scene& scene, const Vec3& position, float yaw) {
  PlayerRig player;
  Object& root = scene.Create(std::string{game::tag::kPlayer}, position);
  root.SetTag(game::tag::kPlayer);
  root.SetLayer(game::layer::kPlayer);
  root.SetRotation(Euler(0, yaw, 0));
  player.root = &root;
  player.body = BuildRoviz(root);
  AddKillSpots(root);
  AddCarrySpots(root);
  AddAnimation(player.body);
  player.controller = &AddController(root);
  AddPlayerFootsteps(root);

  player.gaze = &root.AddChild("Gaze", kGaze);
  root.Add<game::PlayerHeadIk>().lookObj = player.gaze;
  return player;
}

}  // namespace content
