#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class MessageManager;

// Her senpai has seen what she did. The world falls away, he turns from her, she collapses, and a menu offers
// the day again.
class GameOver final : public Component {
 public:
  static constexpr std::string_view kSenpaiKill = "Senpai Kill";
  static constexpr std::string_view kSenpaiBlood = "Senpai Blood";
  // What she says, to the first and the second of her voice lines.
  static constexpr std::string_view kProtest = "No... it's not what it looks like.";
  static constexpr std::string_view kDespair = "Senpai will never love me.";

  void Start() override;
  void Update() override;

  // The caller makes sure that it hasn't begun already.
  void StartGameOver(std::string_view Case);
  void ResetDay();
  void GoToMainMenu();

  Ref<Object> _player;
  Ref<Object> _gameOverMenu;
  Ref<Object> _freeLook;
  std::vector<Ref<Object>> _disable;
  // Where the camera stands for each shot, and what it looks at.
  Ref<Object> _playerFWD, _senpaiFWD, _femaleSenpaiFWD;
  Ref<Object> _playerLook, _senpaiLook, _femaleSenpaiLook;
  Ref<AudioSource> _soundtrack;
  LayerMask _cullingMask = kAllLayers;
  Ref<AudioSource> AvAudioSource;
  std::vector<std::shared_ptr<const AudioClip>> _rovizVoiceLines;
  bool isGameOver = false;
  // The camera has moved on from him to her.
  bool inPlayer = false;

 private:
  Sequence TimeCam(std::string Case);
  void ClearStage();
  void HoldCamera();
  void HoldPoses();

  std::vector<Ref<Object>> _studants;
  Ref<MessageManager> _messageManager;
};

}  // namespace game
