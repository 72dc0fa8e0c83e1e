#include "game/player/PkyController.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/SkirtCloth.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/OrbitRig.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Joystick.h"
#include "game/Buttons.h"
#include "game/customisation/Options.h"
#include "game/frame/ConfigGame.h"

namespace game {
namespace {

// The capsule that she gets when the scene gives her none: her height, from the feet up.
constexpr Vec3 kDefaultCapsuleCentre{0, 0.83f, 0};
constexpr float kDefaultCapsuleRadius = 0.23f;
constexpr float kDefaultCapsuleHeight = 1.56f;

// Any push of the stick or a key counts as a wish to move.
constexpr float kLeastInput = 0.1f;
// Metres per second while dragging a body or aiming the phone.
constexpr float kBurdenedSpeed = 1;
// How far a phone's joystick must be pushed, on either axis, for her to run.
constexpr float kRunDeflection = 0.55f;

bool SenpaiIsNear(const Animator* animator) { return animator && animator->GetBool("Shy"); }

}  // namespace

void PkyController::Start() {
  PlayerAnimator = Get<Animator>();
  controller = Get<CharacterController>();
  if (!controller) {
    controller =
        Owner().Add<CharacterController>(kDefaultCapsuleRadius, kDefaultCapsuleHeight, kDefaultCapsuleCentre);
  }
  _skirt = Owner().GetInChildren<SkirtCloth>();
  speed = WalkSpeed;
  normalHeight = controller->height;
  normalCenterY = controller->center.y;
  if (_cineFreelook) _cineFreelook->lookAt = normalCamlook;
}

void PkyController::Update() {
  if (ConfigGame::GlobalTimeScale > 0) Walk();
  GatherFallSpeed();
  ChoosePace();
  UpdateCrouch();
  ReadRunRequest();
  controller->Move(kUp * currentGravity * DeltaTime());
  if (_skirt) _skirt->sways = Options::_skirtPhysics;
}

// Whoever takes her over finds her standing still, and upright if she was crouching.
void PkyController::OnDisable() {
  if (!controller || !PlayerAnimator) return;
  if (isCrouch) SetCrouched(false);
  PlayerAnimator->SetBool("Walk", false);
  PlayerAnimator->SetBool("Run", false);
}

void PkyController::OnAnimationEvent(std::string_view name) {
  if (name == "Kill") Kill();
}

void PkyController::Kill() {
  if (_bloodParticleSystem) {
    _bloodParticleSystem->SetActive(true);
    if (auto* spray = _bloodParticleSystem->Get<ParticleSystem>()) spray->Play();
  }
  if (_knifeStab) _knifeStab->Play();
}

bool PkyController::IsGrounded() const { return controller && controller->IsGrounded(); }

// The on-screen stick wins while it is pushed at all; otherwise the keys and the controller's stick.
void PkyController::ReadMoveInput() {
  if (_joystick && (_joystick->Horizontal() != 0 || _joystick->Vertical() != 0)) {
    horizontal = _joystick->Horizontal();
    vertical = _joystick->Vertical();
    return;
  }
  const auto& input = Use<Input>();
  horizontal = input.Axis(axis::kHorizontal);
  vertical = input.Axis(axis::kVertical);
}

// She goes where the stick points as seen from the camera, at the pace chosen last frame however far it is
// pushed, and turns smoothly to face that way; dragging a body, she backs along it.
void PkyController::Walk() {
  ReadMoveInput();
  const Vec3 direction = Normalized({horizontal, 0, vertical});
  if (glm::length(direction) < kLeastInput) return;

  const float cameraYaw = cam ? cam->Yaw() : 0;
  const float moveYaw = YawOf(direction) + cameraYaw;
  const float facing = ConfigGame::isPushing ? YawOf(-direction) + cameraYaw : moveYaw;
  const float angle = SmoothDampAngle(Owner().Yaw(), facing, TurnSmoothVelocity, TurnSmoothTime, DeltaTime());
  // Through the phone's camera the look turns her, not the walk.
  if (!ConfigGame::isCameraFPP) Owner().SetRotation(Euler(0, angle, 0));
  controller->Move(Euler(0, moveYaw, 0) * kForward * speed * DeltaTime());
}

// On the ground she is held to it; in the air she falls ever faster, up to her top speed.
void PkyController::GatherFallSpeed() {
  if (controller->IsGrounded()) {
    currentGravity = constantGravity;
  } else if (currentGravity > MaxGravity) {
    currentGravity -= Gravity * DeltaTime();
  }
}

// Crouching, dragging or aiming the phone she only walks; otherwise "Run" on the desktop, or a joystick
// pushed far on a phone, makes her run. The pace takes effect from the next frame's step.
void PkyController::ChoosePace() {
  if (horizontal == 0 && vertical == 0) {
    PlayerAnimator->SetBool("Walk", false);
    PlayerAnimator->SetBool("Run", false);
    speed = WalkSpeed;
    return;
  }
  PlayerAnimator->SetBool("Walk", true);
  bool running = false;
  if (isCrouch || ConfigGame::isPushing || ConfigGame::isCameraFPP) {
    speed = ConfigGame::isPushing || ConfigGame::isCameraFPP ? kBurdenedSpeed : WalkSpeed;
  } else {
    running = ConfigGame::isMobile ? isRun : Use<Input>().Virtual(button::kRun).held;
    speed = running ? RunSpeed : WalkSpeed;
  }
  PlayerAnimator->SetBool("Run", running);
}

// "Crouch" toggles, unless she is busy with a body or her phone, or too shy with her senpai near; any of
// those also stands her up.
void PkyController::UpdateCrouch() {
  const bool mustStand = ConfigGame::isPushing || ConfigGame::isCarry || ConfigGame::isCameraFPP ||
                         SenpaiIsNear(PlayerAnimator.Get());
  if (Use<Input>().Virtual(button::kCrouch).down && !mustStand) SetCrouched(!isCrouch);
  if (isCrouch && mustStand) SetCrouched(false);
}

// The capsule shrinks or grows, lifted a little so that it never starts inside the floor, and the camera
// looks at her chest where it now is.
void PkyController::SetCrouched(bool crouched) {
  PlayerAnimator->SetBool("Crouch", crouched);
  controller->height = crouched ? crouchHeight : normalHeight;
  Owner().SetPosition(Owner().Position() + crouchOffset);
  controller->center = {0, crouched ? crouchCenterY : normalCenterY, 0};
  if (_cineFreelook) _cineFreelook->lookAt = crouched ? crouchCamlook : normalCamlook;
  isCrouch = crouched;
}

// On a phone the run follows how far the joystick is pushed, except while she may not run anyway.
void PkyController::ReadRunRequest() {
  if (ConfigGame::isPushing || isCrouch || !_joystick) return;
  isRun =
      std::abs(_joystick->Horizontal()) > kRunDeflection || std::abs(_joystick->Vertical()) > kRunDeflection;
}

}  // namespace game
