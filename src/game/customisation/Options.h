#pragma once

#include <vector>

#include "game/Game.h"

namespace engine {
class AudioSource;
class Dropdown;
class Light;
class OrbitRig;
class Slider;
class SpringBones;
class Toggle;
}  // namespace engine

namespace game {

// The settings of a play scene: fills its controls from what was saved, and applies them every frame.
class Options final : public Component {
 public:
  static inline bool _skirtPhysics = false;
  static inline bool _shadows = false;
  static inline bool _xInverted = false;
  static inline bool _yInverted = false;

  void Start() override;
  void Update() override;

  void Quality(int quality);

  Ref<Object> _settingsMenu;
  Ref<Object> _pauseMenu;
  Ref<Light> _mainLight;
  Ref<OrbitRig> _freeLook;
  Ref<Toggle> _skirtT;
  Ref<Toggle> _shadowsT;
  Ref<Toggle> _xAxisT;
  Ref<Toggle> _yAxisT;
  Ref<Toggle> _hairsPhysics;
  Ref<Dropdown> _dropdown;
  Ref<Slider> _volumeSlider;
  Ref<AudioSource> _soundtrack;
  std::vector<Ref<SpringBones>> _dynamicHairs;
  bool _hairphysics = true;

 private:
  void LoadVolume();
  void LoadQuality();
  void ReadSkirt();

  void Skirt();
  void Shadows();
  void CamInverted();
  void Volume();
  void HairsPhysics();
  void CloseOnRequest();
};

}  // namespace game
