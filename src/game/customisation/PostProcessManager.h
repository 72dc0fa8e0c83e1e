#pragma once

#include <string_view>

#include "game/Game.h"

namespace engine {
class PostProcessLayer;
class PostProcessVolume;
class Toggle;
}  // namespace engine

namespace game {

// Owns a menu's post-processing switch, which starts off each time the menu is entered.
class PostProcessManager final : public Component {
 public:
  static constexpr std::string_view kKey = "ActiveAndroidPP4";

  void Start() override;

  void SwitchPPAndroid(bool e);

  Ref<PostProcessLayer> _postProcessLayer;
  Ref<PostProcessVolume> _postProcessVolume;
  Ref<Toggle> _postProcessToggle;
};

}  // namespace game
