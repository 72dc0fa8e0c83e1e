#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class OrbitRig;

// Goes beside a Camera and gives it the view of the scene's live orbit rig. With no such rig, or switched
// off, it leaves the camera to whoever else moves it, and glides back from there afterwards.
class CameraBrain final : public Component {
 public:
  void OnDisable() override { _driving = false; }

  // For the main loop, after the late calls.
  static void DriveAll(Scene& scene);

 private:
  void Drive();
  void BeginGlide(const OrbitRig& rig);

  bool _driving = false;
  bool _hasDriven = false;
  Transform _glideFrom;
  float _glideFromFieldOfView = 0;
  // From 0 to 1.
  float _glide = 1;
};

}  // namespace engine
