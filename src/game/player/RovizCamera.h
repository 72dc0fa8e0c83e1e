#pragma once

#include <vector>

#include "game/Game.h"

namespace engine {
class AudioSource;
class Camera;
class Slider;
}  // namespace engine

namespace game {

class PlayerHeadIk;

// The phone's camera: the selfie view, the zoom, and a shutter that saves the screen as a photo.
class RovizCamera final : public Component {
 public:
  static inline bool isSelfie = false;

  void Start() override;

  void ChangeFovCamera(float f);
  void SelfieSwitch();
  // Back to the plain first-person view.
  void DisableCam();
  void TakeScreenshot();

  Ref<Object> Player;
  Ref<Camera> _camera;
  Ref<game::PlayerHeadIk> PlayerHeadIk;
  // Kept out of the photo.
  std::vector<Ref<Object>> _disableToPhoto;
  Ref<AudioSource> _shutterSfx;
  float defaultFOV = 0;
  Ref<Slider> _fovSlider;

 private:
  void SetSelfie(bool selfie);
  void ShowControls(bool shown);
  Sequence Capture();
};

}  // namespace game
