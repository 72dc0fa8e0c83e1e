#pragma once

#include "game/Game.h"

namespace engine {
class Control;
}

namespace game {

class ConfigGame;

// Escape, or the controller's Start, takes out her phone: she stands still and looks at it, the camera
// glides round to a viewpoint of its own, and the phone offers to go on, the settings, the day again or the
// main menu. The world goes on meanwhile: a pause is no safe place to hide. Away from school she takes no
// pose and the camera stays with her.
class PauseMenu final : public Component {
 public:
  void Start() override;
  void Update() override;

  void SwitchPause();
  void Pausegame();
  // With `camera`, the orbit camera takes over again; without it the view is left to whoever called.
  void ResumeGame(bool camera);
  // Between the pause panel and the settings.
  void Settings();
  void Back();
  void ResetDay();
  void Quit();
  // The pause panel or the settings show.
  bool IsOpen() const;

  Ref<Object> _pauseMenu;
  Ref<Object> _settingsMenu;
  // Where a controller's focus starts on each of the two panels.
  Ref<Control> _resumeButton;
  Ref<Control> _settingsFirstOption;
  Ref<Object> Player;
  // Where the probe for a wall in front of her starts.
  Ref<Object> rayPlayerPos;
  Ref<Object> _camera;
  Ref<Object> cameraLookPause;
  Ref<Object> cameraPosPause;
  Ref<Object> CameraRig;
  // The phone in her hand.
  Ref<Object> smartphone;
  // The phone camera's controls. While they show there is no pausing, and the cursor stays free.
  Ref<Object> cameraUi;
  Ref<Object> defaultPlayerHeadIKLook;
  // A plain wall is right in front of her.
  bool raycastTrigger = false;
  // Degrees that she turns toward, away from the wall, while paused.
  Vec3 newRotPlayer{0};
  bool isCity = false;

 private:
  bool ToggleRequested() const;
  bool IsBusy() const;
  bool CameraUiShows() const;
  void HoldPausePose();
  Vec3 ClearViewpoint() const;
  void ProbeForWall();
  void FocusOn(const Ref<Control>& control);
  void ShowMobileControls(bool shown);

  Ref<ConfigGame> _config;
  // Something else held her when the pause began (the locker's view): resuming gives her back to it, with
  // her eyes where they were and the cursor free, rather than to the player.
  bool _heldElsewhere = false;
  Ref<Object> _lookBeforePause;
  // She holds the pause pose.
  bool _posing = false;
};

}  // namespace game
