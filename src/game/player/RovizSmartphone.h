#pragma once

#include <vector>

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

class RovizCamera;

// The screens of her phone: the main one, the camera and the gallery, and the clock in its corner.
class RovizSmartphone final : public Component {
 public:
  void Update() override;

  // Looks through the phone's camera, or stops. Not while her hands are full.
  void OpenCamera(bool t);
  // The phone turns sideways for the gallery.
  void OpenGallery(bool g);

  // Its Animator has the bool "Rotate".
  Ref<Object> _smartphoneUI;
  Ref<Object> _cameraUI;
  // Hidden while the camera is open; of those with a label, only the label goes.
  std::vector<Ref<Object>> _disable;
  // Shown while the camera is open.
  std::vector<Ref<Object>> _enable;
  // The orbit camera's object: with it away, the phone takes the view.
  Ref<Object> _freeLook;
  Ref<RovizCamera> rovizCam;
  Ref<Object> _mainButtons;
  Ref<Object> _gallery;
  Ref<Label> _phoneTime;
  Ref<Object> Player;

 private:
  void FocusTheShutter();
  void ShowWhileCameraIsClosed(bool closed);
  void PutAwayWeapon();
};

}  // namespace game
