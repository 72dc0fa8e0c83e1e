#pragma once

#include <vector>

#include "engine/platform/Screen.h"
#include "game/Game.h"

namespace engine {
class Dropdown;
class Label;
}  // namespace engine

namespace game {

// The first screen: on the desktop the player picks a resolution and full screen, then reads the warning
// about what the game shows; on a phone the warning comes at once and a tap goes on to the main menu.
class SettingsBeforeMenu final : public Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  void SetResolution(int resolutionIndex);
  void SetFullscreen(bool e);
  void ShowTextVoid();
  void SceneLoad();

  Ref<Dropdown> resolutionDropdown;
  std::vector<Resolution> resolutions;
  // Those of the display's resolutions that keep its refresh rate.
  std::vector<Resolution> filteredResolutions;
  float currentRefreshRate = 0;
  int currentResolutionIndex = 0;
  // The warning is showing.
  bool ShowText = false;
  Ref<Object> _textWarning;
  std::vector<Ref<Object>> _disableOnTextWarning;
  // For development only: behave as on a phone.
  bool MobileTest = false;
  // Says how to go on.
  Ref<Label> _pressEtext;

 private:
  bool IsPhone() const;
  void OfferResolutions();
};

}  // namespace game
