// What the four endings share: the talk, line by line, and what drifts from frame to frame.
#include "game/chapters/EndingDialogue.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneLoader.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Application.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/ADS/InterstitialAds.h"
#include "game/Typewriter.h"
#include "game/chapters/TalkAnimations.h"

namespace game {
namespace {

constexpr int kFrameRateCap = 60;
constexpr float kHoldSeconds = 4;
// Sakura's talk is paced by its voices instead: a line is held for this much less than its clip lasts.
constexpr float kVoiceLeadSeconds = 1;
constexpr float kUneasyPitch = 0.6f;
constexpr float kSlowPitch = 0.5f;
// Shares of the remaining way, each second.
constexpr float kGlideRate = 0.65f;
constexpr float kTurnRate = 3;
constexpr std::size_t kFaceChild = 2;

// Entry `index` of a list, or an empty value past its end.
template <class List>
typename List::value_type EntryOf(const List& list, int index) {
  // Only the upper end is checked, so index must not be negative. Callers take the empty value as
  // "nothing for this line": no clip, no flag, or the camera on the first character.
  return index < std::ssize(list) ? list[index] : typename List::value_type{};
}

}  // namespace

// Who talks, and the angles at which the camera between them sees each.
struct EndingDialogue::Staging {
  std::string_view rival;
  // Pointers to members, not objects, so that one constant table serves any instance through
  // this->*.
  Ref<Object> EndingDialogue::*first;
  Ref<Object> EndingDialogue::*second;
  float pitch;
  float firstYaw;
  float secondYaw;
  bool keepsRoll;
};

// Matches RivalName exactly. For an unknown name it gives null, and the talk then runs without
// gestures or camera turns.
const EndingDialogue::Staging* EndingDialogue::FindStaging() const {
  static constexpr Staging kStagings[] = {
      {kSakura, &EndingDialogue::Rina, &EndingDialogue::Sakura, 8, 21, 160, true},
      {kSakuraAlternative, &EndingDialogue::Rina, &EndingDialogue::Sakura, 8, 21, 160, true},
      {kDav, &EndingDialogue::Roviz, &EndingDialogue::Dav, 8, 78, -78, false},
      {kArisu, &EndingDialogue::Roviz, &EndingDialogue::senpai, 3, 58, -66, false},
  };
  const auto found = std::ranges::find(kStagings, RivalName, &Staging::rival);
  return found == std::end(kStagings) ? nullptr : found;
}

void EndingDialogue::Start() {
  Use<Application>().frameRateCap = kFrameRateCap;
  StartSequence(DelayTextBox());
  if (RivalName == kSakura) SetFlag(Rina, "HandsBack", true);
  if (RivalName == kSakuraAlternative) SetFlag(Sakura, "HandsBack", true);
  if (RivalName == kDav) PrepareDav();
}

void EndingDialogue::Update() {
  // These drifts are independent and can act in the same frame; with both bizarre and
  // musicChangeDav on, the pitch nears 0.6 faster.
  if (bizarre) DriftMusicPitch(kUneasyPitch, 2);
  if (RovizMoveTo) GlideRoviz(*RovizWalkTarget);
  if (musicChangeDav) DriftMusicPitch(kUneasyPitch, 1);
  if (isWalkToArisu) GlideRoviz(*walkToArisu);
  if (slowMusic) {
    DriftMusicPitch(kSlowPitch, 1);
  } else if (RivalName == kArisu) {
    DriftMusicPitch(1, 1);
  }
  // It is Roviz who turns, towards a local yaw of 180; at 60 frames a second each frame covers 3 /
  // 60 = 5% of what is left.
  if (arisuTurn)
    Roviz->SetLocalRotation(Nlerp(Roviz->LocalRotation(), Euler(0, 180, 0), kTurnRate * DeltaTime()));
}

void EndingDialogue::BackToMenu() {
  Use<SceneLoader>().Load("MainMenu");
  interstitialAds->LoadAd();
}

void EndingDialogue::ContinueToThanksScreen() {
  TrueEndingCanva->SetActive(false);
  thanksScreen->SetActive(true);
  // In Arisu's ending this lets Update bring the pitch back up to 1.
  slowMusic = false;
}

Sequence EndingDialogue::DelayTextBox() {
  co_await Seconds{inicialAnimDelay};
  _textBox->SetActive(true);
  // From the first line on, TurnCamera sets the camera's angles, so its animator has to let go of
  // it first.
  SetAnimated(Cam, false);
  StartLine();
}

void EndingDialogue::StartLine() {
  StartSequence(TypeText());
  DoAnimation();
}

// One line from start to finish. Ending in ChangeLine, which normally starts the next, it keeps
// the talk going without any timer in Update.
Sequence EndingDialogue::TypeText() {
  _text->SetText("");
  const AudioClipPtr voice = EntryOf(_voiceAudioClips, index);
  if (voice) _voiceAudioSource->Play(voice);

  const std::string& locale = Use<Localization>().SelectedCode();
  // When there is no text for this line the hold below still runs, so the talk moves on
  // regardless.
  if (const std::string* line = StoryLine(locale, index, Lines, LinesPortuguese, LinesSpanish)) {
    Sequence typing = game::Type(_text, *line, kSecondsPerLetter);
    co_await typing;
  }
  // The hold is counted from the end of the typing: a 6-second clip of Sakura's gives 5 seconds,
  // and a line without a clip gives 4.
  const float hold = RivalName == kSakura && voice ? voice->Length() - kVoiceLeadSeconds : kHoldSeconds;
  co_await Seconds{hold};
  ChangeLine();
}

void EndingDialogue::DoAnimation() {
  const Staging* staging = FindStaging();
  if (!staging || index >= std::ssize(talkAnimations->animationName)) return;
  // Kept in members because ChangeLine has to switch off these same flags after index has moved
  // on.
  firstCharacterAnimName = talkAnimations->animationName[index];
  secondCharacterAnimName = EntryOf(talkAnimations->animationName2, index);
  SetFlag(this->*staging->first, firstCharacterAnimName, true);
  SetFlag(this->*staging->second, secondCharacterAnimName, true);
}

void EndingDialogue::ChangeLine() {
  ++index;
  // The longest list decides: with 10, 12 and 11 lines the talk ends when index reaches 12.
  // Returning here leaves the last line's flags on, so both characters enter the closing scene
  // still in that gesture.
  if (index >= std::max({std::ssize(Lines), std::ssize(LinesPortuguese), std::ssize(LinesSpanish)})) {
    EndScript();
    return;
  }
  // The old flags go off before StartLine sets the new ones; the other way round, a gesture used
  // in two lines running would be cleared as the second begins.
  if (const Staging* staging = FindStaging()) {
    SetFlag(this->*staging->first, firstCharacterAnimName, false);
    SetFlag(this->*staging->second, secondCharacterAnimName, false);
    TurnCamera(*staging);
  }
  // index already names the coming line here, so cues take effect before it is typed.
  if (RivalName == kSakura) CueSakuraLine();
  if (RivalName == kSakuraAlternative) CueSakuraAlternativeLine();
  // Dav and Arisu have their own way on to the next line; Arisu's can pause the talk for the
  // player's reply.
  if (RivalName == kDav) {
    ContinueDav();
  } else if (RivalName == kArisu) {
    ContinueArisu();
  } else {
    StartLine();
  }
}

void EndingDialogue::TurnCamera(const Staging& staging) {
  const bool atSecond = EntryOf(talkAnimations->CamLookAtSecondCharacter, index);
  // The whole rotation is replaced, so a roll that should survive has to be read back first; the
  // other stagings level the camera.
  const float roll = staging.keepsRoll ? EulerAngles(Cam->LocalRotation()).z : 0;
  Cam->SetLocalRotation(Euler(staging.pitch, atSecond ? staging.secondYaw : staging.firstYaw, roll));
}

void EndingDialogue::EndScript() {
  _text->SetText("");
  if (RivalName == kSakura) StartSequence(SakuraFinalScene());
  if (RivalName == kSakuraAlternative) StartSequence(AlternativeSakuraEnding());
  if (RivalName == kDav) DavAltEnding();
  if (RivalName == kArisu) StartSequence(ArisuNextScene());
}

// Several cues may share a line. Shapes that a cue doesn't name keep their weights, so a face
// lasts until a later cue changes it.
void EndingDialogue::ApplyFaceCues(std::span<const FaceCue> cues) {
  for (const FaceCue& cue : cues) {
    if (cue.line != index) continue;
    auto& face = (this->*cue.character)->Child(kFaceChild).Require<SkinnedMeshRenderer>();
    for (const auto& [shape, weight] : cue.weights) face.SetBlendShapeWeight(shape, weight);
  }
}

void EndingDialogue::ShowStoryText(Label& label, std::string_view entry) {
  ShowStoryText(label, Use<Localization>().SelectedCode(), entry);
}

void EndingDialogue::ShowStoryText(Label& label, std::string_view locale, std::string_view entry) {
  label.SetText(StoryText(locale, entry));
}

// A language that doesn't tell the story has the table's English line.
const std::string& EndingDialogue::StoryText(std::string_view locale, std::string_view entry) {
  return Use<Localization>().GetIn(locale, "EndingLines", entry);
}

void EndingDialogue::PlaceCamera(const Vec3& position, float pitch, float yaw) {
  Cam->SetPosition(position);
  Cam->SetLocalRotation(Euler(pitch, yaw, 0));
}

// Each frame takes its share of the way left; the share is capped at the whole of it, so that however long a
// frame runs, the pitch and Roviz come to rest on their marks and never swing past them.
void EndingDialogue::DriftMusicPitch(float target, float rate) {
  // At 60 frames a second and a rate of 2, the share is 1/30: from 1 towards 0.6 the first step
  // lands near 0.987, and later steps shrink.
  BackgroundMusic->pitch = Lerp(BackgroundMusic->pitch, target, rate * DeltaTime());
}

void EndingDialogue::GlideRoviz(const Object& target) {
  Roviz->SetPosition(Lerp(Roviz->Position(), target.Position(), kGlideRate * DeltaTime()));
}

void EndingDialogue::SetFlag(const Ref<Object>& animated, std::string_view flag, bool value) {
  // An empty name means no gesture, and then the object isn't touched at all, so it needs no
  // animator.
  if (!flag.empty()) animated->Require<Animator>().SetBool(flag, value);
}

void EndingDialogue::SetAnimated(const Ref<Object>& animated, bool on) {
  animated->Require<Animator>().SetEnabled(on);
}

// Hiding comes first, so an object in both lists ends up shown.
void EndingDialogue::SwapObjects(const std::vector<Ref<Object>>& hide, const std::vector<Ref<Object>>& show) {
  for (const Ref<Object>& object : hide) object->SetActive(false);
  for (const Ref<Object>& object : show) object->SetActive(true);
}

}  // namespace game
