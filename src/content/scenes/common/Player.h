#pragma once

#include "content/characters/Character.h"
#include "game/player/PkyController.h"

namespace content {

// Roviz, dressed and animated. The pointers last as long as the scene does.
struct PlayerRig {
  // Named and tagged "Player".
  Object* root = nullptr;
  Character body;
  game::PkyController* controller = nullptr;
  // What her head turns toward by default.
  Object* gaze = nullptr;
};

// Gives her a capsule, her animations, her footsteps and the points at which others are placed beside her.
// The controller still wants a camera, a rig and a joystick.
PlayerRig AddPlayer(Scene& scene, const Vec3& position, float yaw);

}  // namespace content
