#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Game.h"

namespace engine {
class OrbitRig;
}

namespace game {

class DayCycle;

// What all the rules share, and the housekeeping of a scene that she walks in: the flow of time, the button
// pictures of the device in use, and the cursor. The statics last from scene to scene.
class ConfigGame final : public Component {
 public:
  // She last looked around with a controller, or is on a phone.
  static inline bool isController = false;
  static inline bool isMobile = false;
  // She is busy and may not start anything else.
  static inline bool isInteracting = false;
  // She is dragging a body, carrying one, or in the middle of a kill.
  static inline bool isPushing = false;
  static inline bool isCarry = false;
  static inline bool isKilling = false;
  static inline bool isNpcFollow = false;
  // She is looking through her phone's camera.
  static inline bool isCameraFPP = false;
  // Metres within which a thing shows its marker, and its prompt.
  static inline float DistanceTriangleInteract = 6;
  static inline float DistancePromptInteract = 3;
  // Kills ever, and kills today.
  static inline int KillCountTotal = 0;
  static inline int KillCountInGame = 0;
  // 1 is normal speed and 0 freezes the game. Write this, not the engine's own scale.
  static inline float GlobalTimeScale = 0;
  // How much of the hold-to-interact meter fills or drains in a second.
  static inline float PromptSpeed = 3;
  // The conversation's third choice while nobody follows her.
  static inline std::string CustomFollowText = "Follow";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Locks and hides the cursor, or frees and shows it.
  void SwitchMouseLock(bool b);

  Ref<OrbitRig> _freeLook;
  // The on-screen controls, shown only on a phone.
  std::vector<Ref<Object>> _mobileObj;
  Sprite _interactButtonKeyboard, _interactButtonController;
  Sprite _killButtonKeyboard, _killButtonController;
  Sprite _yButtonKeyboard, _yButtonController;
  Sprite _aButtonKeyboard, _aButtonController;
  // The conversation's panel: children 0 to 3 are the pictures of its choices.
  Ref<Object> _talkUI;
  Sprite KeyW, KeyA, KeyS, KeyD, LeftArrow, RightArrow;
  Sprite KeyWController, KeyAController, KeySController, KeyDController, RB, LB;
  float ChangeTriangleDistance = 6;
  float ChangePromptDistance = 3;
  // Everyone who is at school this frame, alive or dead.
  std::vector<Ref<Object>> Students;
  Ref<DayCycle> _dayCycle;

  // For development only: play as on a phone, and run time at another speed.
  bool TestMobile = false;
  float ChangeGlobalTimeScale = 1;

 private:
  void ApplyTimeScale();
  void NoticeDevice();
  const Sprite* PictureOf(std::string_view button) const;
  void ShowPromptPictures();
  void ShowTalkChoices();
  void InputCommands();
  void GrantKillAllOutfit();

  float _appliedOverride = 1;
};

}  // namespace game
