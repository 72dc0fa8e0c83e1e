#include "game/player/OrbitCameraZoom.h"

#include <algorithm>

#include "engine/camera/OrbitRig.h"
#include "engine/input/Input.h"
#include "game/Buttons.h"

namespace game {
namespace {

// Degrees of field of view for each notch; rolling forward zooms in.
constexpr float kDegreesPerNotch = -10;

}  // namespace

void OrbitCameraZoom::Update() {
  const float notches = Use<Input>().Axis(axis::kWheel);
  if (notches != 0) freeLookCamera->fieldOfView += notches * kDegreesPerNotch;
  freeLookCamera->fieldOfView = std::clamp(freeLookCamera->fieldOfView, minFov, maxFov);
}

}  // namespace game
