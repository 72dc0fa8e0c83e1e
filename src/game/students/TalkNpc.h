#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"

namespace engine {
class AudioClip;
class AudioSource;
class Label;
class OrbitRig;
class Slider;
}  // namespace engine

namespace game {

// A short conversation: she has a few seconds to choose what to say, and the student answers. Switched off,
// the student won't talk.
class TalkNpc final : public Component {
 public:
  // The places in the lists of lines. Only the student has a line for being told the same thing again.
  enum Line { kHi, kCompliment, kFollow, kBye, kRepeat };

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void StartTalkVoid();
  // "Hi", "Compliment", "Follow" or "Bye". Ignored while an exchange is under way.
  void SenteneChoose(std::string_view choose);
  // Ends the conversation from outside, for good.
  void StopTalk();

  Ref<Label> _text;
  std::vector<std::string> PlayerSentences;
  std::vector<std::string> NpcSentences;
  int ChooseText = kHi;
  // Seconds for each typed letter.
  float DialogueSpeed = 0.06f;
  Ref<Object> _choosePanel;
  Ref<Slider> _sliderTime;
  Ref<Object> _camPosition;
  Ref<OrbitRig> _freeLook;
  Ref<Object> _head;
  // The choices are open.
  bool isChat = false;
  bool isTalking = false;
  // The camera is held, and the two turn to each other.
  bool LookLock = false;
  // The student has already heard this.
  bool Hi = false;
  bool Compliment = false;
  std::vector<std::shared_ptr<const AudioClip>> _rovizVoiceLines;
  std::vector<std::shared_ptr<const AudioClip>> _npcVoiceLines;

 private:
  Object* Player() const;
  bool WantsFlowers() const;
  bool IsFollowing() const;
  bool IsCustomRival() const;
  void HoldPlayer(bool held);
  void ReadChoice();
  void RunDownTimer();
  void ChooseThird();
  void HoldShot();
  void KeepApart(Object& player, float glide);
  void Speak(const std::shared_ptr<const AudioClip>& voice);
  void SetFocus(float distance, float aperture);
  void SetGestures(bool hi, bool compliment);
  void Close();

  Sequence TimeForChoose();
  Sequence CloseTalkUI();
  Sequence WriteSentence();
  Sequence SayPlayerLine();
  Sequence SayReply();

  Ref<AudioSource> AvAudioSource;
  // The main camera, taken when the conversation opens.
  Ref<Object> cam;
  bool isSit = false;
  // From the choice to the end of the conversation.
  bool _hasChosen = false;
  // The share of the time to choose that is left, from 1 to 0.
  float _timeLeft = 1;
};

}  // namespace game
