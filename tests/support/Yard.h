#pragma once

#include "content/campus/Plan.h"
#include "content/scenes/common/Walkable.h"
#include "support/Stage.h"

namespace engine {
class Animator;
class CharacterController;
class OrbitRig;
}  // namespace engine

namespace game {
class PkyController;
}

namespace support {

// A small yard on a thick floor, with what she has to get over and what the camera has to keep out of:
//
//      z
//      ^         landing (2.16 m up; 1.96 m of headroom under it)
//      |       [=====]
//      |       stairs    step              |
//      |        |||      [__]              | wall
//      +----------------- start -----------|------> x
//
// Everything that stops her or the camera is on the world layer. She starts at `kStart` facing +z.
namespace yard {

inline constexpr content::Spot kStart{{0, 0, 0}, 0};

// The wall runs along z; its face toward her is at x = kWallFace.
inline constexpr float kWallX = 3;
inline constexpr float kWallThickness = 0.3f;
inline constexpr float kWallFace = kWallX - kWallThickness / 2;
inline constexpr float kWallHeight = 3;

// A low step in her way along x = kStepLane.
inline constexpr float kStepLane = -4;
inline constexpr float kStepHeight = 0.15f;
inline constexpr content::Area kStep{-5, 2, -3, 5};

// Twelve stairs of 18 cm up along +z from z = kStairsStart, then a landing from which she can fall.
inline constexpr float kStairsLane = -8.25f;
inline constexpr float kStairsWidth = 1.5f;
inline constexpr int kStairCount = 12;
inline constexpr float kRise = 0.18f;
inline constexpr float kTread = 0.3f;
inline constexpr float kStairsStart = 2;
inline constexpr float kLandingHeight = kStairCount * kRise;
inline constexpr float kLandingThickness = 0.2f;
inline constexpr float kLandingStart = kStairsStart + kStairCount * kTread;
inline constexpr float kLandingEnd = kLandingStart + 4;
// Standing room under the landing, where the ceiling is low.
inline constexpr engine::Vec3 kUnderLanding{kStairsLane, 0, kLandingStart + 2};

// Screen pixels, at 1280 by 720, of the phone's joystick: its middle, and where a finger above it reads as a
// slight push and as a full one.
inline constexpr engine::Vec2 kJoystickMiddle{166, 158};
inline constexpr engine::Vec2 kSlightPush{0, 40};
inline constexpr engine::Vec2 kFullPush{0, 105};
inline constexpr int kJoystickFinger = 3;

// Metres a second, as the controller is set up.
inline constexpr float kWalkSpeed = 1.5f;
inline constexpr float kRunSpeed = 6;

content::Walkable Build(engine::Scene& scene, const content::Spot& start = kStart,
                        content::ui::TouchLayout touch = content::ui::TouchLayout::kStreet);

}  // namespace yard

// What a test adds to the yard: the touch controls of another place, and what it builds once she is in it.
struct Dressing {
  content::ui::TouchLayout touch = content::ui::TouchLayout::kStreet;
  std::function<void(content::Walkable& walkable)> dress;
};

// The yard with Roviz in it, steered by whichever hands the options give the player.
class YardStage : public Stage {
 public:
  explicit YardStage(playtest::Options options = {}, const content::Spot& start = yard::kStart,
                     Dressing dress = {});

  game::PkyController& Controller();
  engine::CharacterController& Capsule();
  engine::Animator& PlayerAnimator();
  engine::OrbitRig& Rig();
  engine::Object& Eye();

  // Metres covered along the ground while `move` is held for that long, after a moment to set off.
  float Travel(const std::function<void(bool held)>& move, double seconds);
  // Builds the yard afresh, as when the scene is loaded again.
  void Reload();
  // Walks her ahead, as the camera sees it, by whatever the player holds: W, the left stick or the joystick.
  void Forward(bool held);
  void Walk(double seconds);
};

}  // namespace support
