#pragma once

#include "game/Game.h"

namespace engine {
class OrbitRig;
class Slider;
}  // namespace engine

namespace game {

class TouchField;

// Looking around: it turns the orbit camera by touch, and aims her phone's camera on any device.
class CineTouch final : public Component {
 public:
  static constexpr float kDefaultSensitivity = 0.06f;
  static constexpr float kMaxSensitivity = 0.2f;

  // Always equal.
  static inline float SensitivityMobileX = kDefaultSensitivity;
  static inline float SensitivityMobileY = kDefaultSensitivity;

  void Start() override;
  void Update() override;

  // For the slider in the options.
  void ChangeSens(float value);

  Ref<OrbitRig> cineCam;
  Ref<TouchField> touchField;
  Ref<Slider> _sliderSens;
  Ref<Object> playerBody;
  // Where the phone's camera sits and what it looks toward: held out in front, and turned on herself.
  Ref<Object> _targetFirstPerson, _selfieFirstPerson;
  Ref<Object> _fppCamTarget, _selfieCamTarget;
  // Zooming in slows the aim.
  Ref<Slider> sliderZoom;
  // How far below the horizon the phone is aimed, in metres at the distance of `_fppCamTarget`.
  float xRotation = 0;

 private:
  void TurnRigByTouch();
  Vec2 PhoneAimInput() const;
  void AimPhone();
};

}  // namespace game
