#pragma once

#include <ctime>
#include <string>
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

  // "VantrelPhoto", the local time as month-day-year-hour-minute-second, and ".png"; a second photo within
  // the same second is copy 2, and so on.
  static std::string PhotoName(const std::tm& local, int copy = 1);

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
  std::string NewPhotoPath();
  Sequence Capture();

  // Which of `_disableToPhoto` were showing when the shutter hid them.
  std::vector<Ref<Object>> _hiddenForPhoto;
  // Asked for, and perhaps not yet written.
  std::string _lastPhoto;
};

}  // namespace game
