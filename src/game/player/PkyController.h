#pragma once

#include "game/Game.h"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
class Joystick;
class OrbitRig;
class SkirtCloth;
}  // namespace engine

namespace game {

// Walks, runs, crouches and drops her, relative to the camera. Switching it off freezes her, standing, where
// she is; that is how a conversation, a kill or a class takes her over.
class PkyController final : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnAnimationEvent(std::string_view name) override;

  // The splash and the sound of a stab, on the animation event of the same name.
  void Kill();
  bool IsGrounded() const;
  // Bound to the touch run button. The run itself comes from how far the joystick is pushed, so a press
  // changes nothing here.
  void MobileSwitchRun() {}

  Ref<Joystick> _joystick;
  Ref<OrbitRig> _cineFreelook;
  // What the camera is centred on while she stands, and while she crouches.
  Ref<Object> normalCamlook;
  Ref<Object> crouchCamlook;
  Ref<Object> cam;
  Ref<CharacterController> controller;
  Ref<Animator> PlayerAnimator;
  // Metres per second.
  float speed = 1.5f;
  float WalkSpeed = 1.5f;
  float RunSpeed = 6;
  // Roughly the seconds that a turn takes.
  float TurnSmoothTime = 0.1f;
  // The capsule while she crouches, and the lift that keeps it out of the floor when it changes.
  float crouchHeight = 1;
  float crouchCenterY = 0.55f;
  Vec3 crouchOffset{0, 0.05f, 0};
  Ref<Object> _bloodParticleSystem;
  Ref<AudioSource> _knifeStab;
  // She stands at the water's edge.
  bool onWaterTrigger = false;
  // The pull of gravity, and her vertical speed: now, on the ground, and at most.
  float Gravity = 15;
  float currentGravity = 0;
  float constantGravity = -0.6f;
  float MaxGravity = -15;
  bool isCrouch = false;
  // On a phone, the joystick is pushed far enough to run.
  bool isRun = false;

 private:
  void ReadMoveInput();
  void Walk();
  void GatherFallSpeed();
  void ChoosePace();
  void UpdateCrouch();
  void SetCrouched(bool crouched);
  void ReadRunRequest();

  float horizontal = 0;
  float vertical = 0;
  float TurnSmoothVelocity = 0;
  float normalHeight = 0;
  float normalCenterY = 0;
  Ref<SkirtCloth> _skirt;
};

}  // namespace game
