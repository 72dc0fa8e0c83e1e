#include "game/chapters/SakuraCanonEnd.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneLoader.h"
#include "engine/locale/Localization.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Label.h"
#include "game/Typewriter.h"
#include "game/player/PromptLook.h"
#include "game/students/TalkNpc.h"

namespace game {
namespace {

// Game seconds: of silence before the first line, for which each typed line stays, between the end of the
// talk and the black, and of black before the ending.
constexpr float kFirstPause = 2;
constexpr float kLineHold = 5;
constexpr float kBeforeBlack = 2;
constexpr float kBlackSeconds = 2.5f;
constexpr float kSecondsPerLetter = 0.025f;
constexpr std::string_view kFlowersKey = "Flowers";
constexpr std::string_view kCompleteKey = "SakuraCanonComplete";
constexpr std::string_view kTrueEnding = "SakuraEnding";
constexpr std::string_view kOtherEnding = "SakuraAlternativeEnding";

}  // namespace

void SakuraCanonEnd::Start() {
  FirstTalk = true;
  currentLocale = Use<Localization>().SelectedCode();
}

void SakuraCanonEnd::StartRinaTalk() { StartSequence(Talk()); }

bool SakuraCanonEnd::HasLine(int line) const {
  return line < std::ssize(Lines) || line < std::ssize(LinesPtBr) || line < std::ssize(LinesEs);
}

// Line by line, each with its voice, in her language; in another language only the voices are heard.
Sequence SakuraCanonEnd::Talk() {
  while (HasLine(index)) {
    if (FirstTalk) {
      co_await Seconds{kFirstPause};
      FirstTalk = false;
    }
    if (AudioSourceVoice && index < std::ssize(VaVoices)) AudioSourceVoice->Play(VaVoices[index]);
    if (const std::string* line = StoryLine(currentLocale, index, Lines, LinesPtBr, LinesEs)) {
      Sequence typing = game::Type(_textTalk, *line, kSecondsPerLetter);
      co_await typing;
    }
    co_await Seconds{kLineHold};
    if (_textTalk) _textTalk->SetText("");
    ++index;
  }
  if (auto* talk = Get<TalkNpc>()) talk->StopTalk();
  // All is said, and the ending comes of itself: nothing is offered on her while the screen fades.
  for (PromptLook* look : Owner().GetAllInChildren<PromptLook>()) look->SetEnabled(false);
  co_await Seconds{kBeforeBlack};
  Sequence ending = Ending();
  co_await ending;
}

Sequence SakuraCanonEnd::Ending() {
  if (_blackScreen) _blackScreen->SetActive(true);
  auto& saved = Use<SavedValues>();
  saved.Delete(kFlowersKey);
  if (isRina) saved.SetInt(kCompleteKey, 1);
  co_await Seconds{kBlackSeconds};
  Use<SceneLoader>().Load(isRina ? kTrueEnding : kOtherEnding);
}

}  // namespace game
