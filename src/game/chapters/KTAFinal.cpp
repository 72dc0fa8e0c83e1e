/*
 * Plays a fixed conversation once the player walks into the trigger. Converse keeps the time,
 * while Speak sets the text and voice of each line and passes its index to onLine. When the lines
 * are done, the kiss begins and the two lists of closing objects come on, 2 seconds apart.
 */
#include "game/chapters/KTAFinal.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneLoader.h"
#include "engine/locale/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"

namespace game {
namespace {

constexpr float kOpeningSeconds = 2;
// Indexed by line, and 70.7 seconds in all. An entry left out would become 0 without a compile
// error, and its line would be cut off at once.
constexpr float kLineSeconds[KTAFinal::kLineCount] = {7, 5, 6.5f, 5, 9, 4, 8, 3, 8.2f, 6, 9};
constexpr float kClosingSeconds = 2;

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
  for (const Ref<Object>& object : objects) object->SetActive(active);
}

}  // namespace

void KTAFinal::Start() { ConfigGame::GlobalTimeScale = 1; }

void KTAFinal::OnTriggerEnter(Collider& other) {
  if (!other.Owner().HasTag(tag::kPlayer)) return;
  SetAllActive(DisableObjects, false);
  CameraFinal->SetActive(true);
  StartSequence(Converse());
}

void KTAFinal::Menu() { Use<SceneLoader>().Load("MainMenu"); }

Sequence KTAFinal::Converse() {
  co_await Seconds{kOpeningSeconds};
  for (int line = 0; line < kLineCount; ++line) {
    Speak(line);
    co_await Seconds{kLineSeconds[line]};
  }
  _text->SetText("");
  SetAllActive(EnableObjects, true);
  _senpai->Require<Animator>().SetBool("Kiss", true);
  if (onLine) onLine(kLineCount);
  co_await Seconds{kClosingSeconds};
  SetAllActive(DelayEnableObjects, true);
}

void KTAFinal::Speak(int line) {
  _text->SetText(Use<Localization>().Get(kTable, std::to_string(line + 1)));
  const auto& voice = line % 2 == 0 ? _rovizVoiceLines : _senpaiVoiceLines;
  AvAudioSource->Play(voice.at(static_cast<std::size_t>(line / 2)));
  if (onLine) onLine(line);
}

}  // namespace game
