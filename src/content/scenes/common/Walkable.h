// The base of every scene that she walks in: the school, the city, the apartment and the mini-game.
#pragma once

#include "content/campus/Plan.h"
#include "content/scenes/common/Player.h"
#include "content/widgets/TouchControls.h"

namespace engine {
class Camera;
class Light;
class OrbitRig;
class Slider;
}  // namespace engine

namespace game {
class CineTouch;
class ConfigGame;
class DayCycle;
}  // namespace game

namespace content {

// The pointers last as long as the scene does.
struct Walkable {
  Scene* scene = nullptr;
  // Carries ConfigGame, DayCycle and the meter. The pause menu and the options go beside them.
  Object* managers = nullptr;
  game::ConfigGame* config = nullptr;
  // It has no label, and moves no students, until the scene gives it them.
  game::DayCycle* dayCycle = nullptr;
  Light* sun = nullptr;

  // The main camera, with its brain and its post-processing.
  Camera* camera = nullptr;
  // Alone on its object, which may be switched off to take the camera over.
  OrbitRig* rig = nullptr;
  // The phone's anchors and the two sliders are left for the scene to fill in.
  game::CineTouch* look = nullptr;

  // The scene's one canvas. What is added to it lies over the touch controls.
  Object* canvas = nullptr;
  // Holds them all, and is the first of the config's `_mobileObj`.
  Object* touchControls = nullptr;

  PlayerRig player;
};

Walkable AddWalkable(Scene& scene, const Spot& start, ui::TouchLayout touchLayout);

}  // namespace content
