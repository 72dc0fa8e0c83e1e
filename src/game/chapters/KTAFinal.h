#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/Game.h"

namespace engine {
class AudioSource;
class Label;
}  // namespace engine

namespace game {

// The last conversation, between Roviz and the senpai, which begins as she walks up to him.
class KTAFinal final : public Component {
 public:
  static constexpr std::string_view kTable = "KillThemAllEnding";
  // They take turns, Roviz first. The table's entries are numbered from "1".
  static constexpr int kLineCount = 11;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;

  void Menu();

  std::vector<Ref<Object>> DisableObjects;
  Ref<Object> CameraFinal;
  Ref<Label> _text;
  Ref<AudioSource> AvAudioSource;
  std::vector<AudioClipPtr> _rovizVoiceLines;
  std::vector<AudioClipPtr> _senpaiVoiceLines;
  std::vector<Ref<Object>> EnableObjects;
  Ref<Object> _senpai;
  std::vector<Ref<Object>> DelayEnableObjects;
  // Cues the scene's acting: called with each line's index as it begins, then with kLineCount for the close.
  std::function<void(int line)> onLine;

 private:
  Sequence Converse();
  void Speak(int line);
};

}  // namespace game
