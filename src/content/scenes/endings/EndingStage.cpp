/*
 * Builds the parts that an ending scene is put together from: actors, cameras, the rules object,
 * its script and the sun. AddEnding must run before AddScript, which fills the EndingDialogue that
 * it returned and writes the beats through the talkAnimations set there. AddScript loads the words
 * in all three languages before it makes a voice, because VoiceOf looks in those lists for both
 * the speaker and the words. SaidAloud does the same for a single line outside the script.
 */
#include "content/scenes/endings/EndingStage.h"

#include <algorithm>

#include "content/characters/PlayerLook.h"
#include "content/clips/Controllers.h"
#include "content/sounds/Soundscape.h"
#include "content/sounds/Voices.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/locale/Localization.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/ADS/InterstitialAds.h"
#include "game/StoryLines.h"
#include "game/chapters/EndingDialogue.h"
#include "game/chapters/TalkAnimations.h"
#include "game/customisation/SetCursorPC.h"

namespace content::endings {
namespace {

namespace language = game::language;

constexpr std::string_view kLinePrefix = "Line";
// Behind her eyes, in the head bone's space, and tipped down toward her hands.
constexpr Vec3 kEyes{0, 0.05f, 0.11f};
constexpr float kHeadCameraPitch = 10;
// What her own eyes do not see of her: her face and her hair.
constexpr int kOwnHeadLayer = 9;
constexpr float kHeadFieldOfView = 60;

// The speaker named before the colon, or empty.
std::string_view SpeakerOf(std::string_view line) {
  const std::size_t colon = line.find(':');
  // A name is a single word: a space or a bracket before the colon means that the colon belongs to
  // the sentence. "Rina: Hi" gives "Rina", but "Listen to me: run" gives nothing.
  if (colon == std::string_view::npos || line.substr(0, colon).find_first_of(" (") != std::string_view::npos)
    return {};
  return line.substr(0, colon);
}

// What is said aloud: the words after the speaker's name, without the stage directions in brackets.
std::string Spoken(std::string_view line) {
  if (!SpeakerOf(line).empty()) line.remove_prefix(line.find(':') + 1);
  std::string words;
  int depth = 0;
  // The depth goes up before the letter is kept and down after it, so both brackets are dropped
  // with what they enclose: " (sighs) Hi" becomes two spaces and "Hi". A stray closing bracket is
  // kept and cannot take the depth below zero; one that is never closed silences the rest of the
  // line.
  for (const char letter : line) {
    if (letter == '(') ++depth;
    if (depth == 0) words += letter;
    if (letter == ')' && depth > 0) --depth;
  }
  return words;
}

// The voice, and then quiet for so many seconds.
AudioClipPtr WithPause(const AudioClipPtr& voice, float pause) {
  if (pause <= 0) return voice;
  // The new clip holds on to the voice and copies its samples to the front of a longer buffer. The
  // smaller of the two sizes is copied, so that neither buffer is overrun.
  return AudioClip::Synthesised(voice->Name(), voice->Length() + pause, [voice](std::vector<float>& samples) {
    const std::vector<float> spoken = voice->MakeSamples();
    std::copy_n(spoken.begin(), std::min(spoken.size(), samples.size()), samples.begin());
  });
}

// The line in the language that is played, or in English where the story is not told in it.
const std::string& HeardLine(std::string_view locale, std::size_t line, const game::EndingDialogue& ending) {
  const game::LineList* lines = locale == language::kPortuguese ? &ending.LinesPortuguese
                                : locale == language::kSpanish  ? &ending.LinesSpanish
                                                                : &ending.Lines;
  return line < lines->size() ? (*lines)[line] : ending.Lines[line];
}

// The speaker is the first one named in the English, Portuguese or Spanish line, in that order, so
// a line keeps its timbre in whichever language it is heard, even if one of them leaves the name
// out.
AudioClipPtr VoiceOf(const game::EndingDialogue& ending, std::string_view locale, std::size_t line,
                     float pause) {
  std::string_view speaker;
  for (const game::LineList* lines : {&ending.Lines, &ending.LinesPortuguese, &ending.LinesSpanish}) {
    if (speaker.empty() && line < lines->size()) speaker = SpeakerOf((*lines)[line]);
  }
  return WithPause(VoiceLine(TimbreOf(speaker), Spoken(HeardLine(locale, line, ending))), pause);
}

}  // namespace

Character AddActor(Object& parent, const Person& person, const Spot& spot, std::string_view resting,
                   std::initializer_list<Feeling> face, Wearing wearing) {
  Object& root = parent.AddChild(std::string{person.name}, spot.position);
  root.SetLocalRotation(Euler(0, spot.yaw, 0));
  Character body;
  // Compared by address, so the roster's own entry has to be passed; a copy of it would be built
  // as an ordinary character.
  if (&person == &roster::Roviz()) {
    body = BuildRoviz(root);
  } else {
    body = BuildCharacter(root, person.look);
    // Someone without a gym kit falls through to the next test, and so still gets the chosen
    // uniform if the outfit is a school one.
    if (wearing == Wearing::kGymKit && body.gymKit) {
      for (const Ref<Object>& uniform : body.uniforms) uniform->SetActive(false);
      body.gymKit->SetActive(true);
    } else if (person.look.outfit == Outfit::kSchoolUniform) {
      WearSchoolUniform(body, person.look);
    }
  }
  body.animator->SetController(ActorController(resting));
  for (const Feeling& feeling : face) body.face->SetBlendShapeWeight(feeling.shape, feeling.weight);
  return body;
}

ClipPtr Glide(std::string name, const View& from, const View& to, float seconds, Ease ease) {
  AnimationClip glide{std::move(name), seconds};
  // Place and angles share their two key times and their ease, so the camera stops turning as it
  // stops moving. From {-4, 1.7, -6} at yaw 31 to {-1.3, 1.45, -0.95} at yaw 21 in 5 seconds, both
  // arrive at second 5.
  glide.Move("", {{0, from.position}, {seconds, to.position}}, ease)
      .Turn("", {{0, from.angles}, {seconds, to.angles}}, ease);
  return glide.Share();
}

Object& AddTalkCamera(Scene& scene, const ClipPtr& opening, const std::vector<CameraMove>& moves) {
  Object& eye = scene.Create("DialogueCamera");
  eye.Add<Camera>().fieldOfView = kTalkFieldOfView;
  std::vector<AnimatorState> states;
  std::vector<std::string> flags;
  // A move cuts in at once, for it begins as the screen comes out of the dark.
  for (const CameraMove& move : moves) {
    states.push_back({move.clip, {Is(move.flag)}, 0});
    flags.push_back(move.flag);
  }
  // It has no condition, so it has to come after the moves: the earlier state wins, and in front
  // it would keep them from ever playing.
  states.push_back({opening});
  eye.Add<Animator>(MakeController({{.states = std::move(states)}}, std::move(flags)));
  return eye;
}

Object& AddHeadCamera(const Character& body, std::string name) {
  // Face, hair and hats go to a layer of their own, which only this camera's mask leaves out here.
  // The rest of her body stays on its layers, so she still sees her hands.
  body.face->Owner().SetLayerWithChildren(kOwnHeadLayer);
  for (const Ref<Object>& hair : body.hairs) hair->SetLayerWithChildren(kOwnHeadLayer);
  for (const Ref<Object>& hat : body.hats) hat->SetLayerWithChildren(kOwnHeadLayer);
  Object& eye = body.head->AddChild(std::move(name), kEyes);
  eye.SetLocalRotation(Euler(kHeadCameraPitch, 0, 0));
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = kHeadFieldOfView;
  camera.cullingMask = kAllLayers & ~MaskOf(kOwnHeadLayer);
  // Near enough for the knife in her hand.
  camera.nearClip = 0.04f;
  camera.depth = 2;
  eye.Add<PostProcessLayer>();
  eye.SetActive(false);
  return eye;
}

game::EndingDialogue& AddEnding(Scene& scene, std::string_view rivalName, Track music) {
  Object& root = scene.Create("Ending");
  root.Add<game::SetCursorPC>();
  auto& ending = root.Add<game::EndingDialogue>();
  ending.RivalName = rivalName;
  ending.talkAnimations = root.Add<game::TalkAnimations>();
  ending.interstitialAds = root.Add<game::InterstitialAds>();
  ending._voiceAudioSource = root.Add<AudioSource>();
  ending.BackgroundMusic = AddMusic(scene, music);
  return ending;
}

void AddScript(game::EndingDialogue& ending, std::string_view table, std::span<const Beat> beats,
               float pause) {
  auto& texts = ending.Use<Localization>();
  ending.Lines = texts.GetLines(language::kEnglish, table, kLinePrefix);
  ending.LinesPortuguese = texts.GetLines(language::kPortuguese, table, kLinePrefix);
  ending.LinesSpanish = texts.GetLines(language::kSpanish, table, kLinePrefix);

  const std::string& locale = texts.SelectedCode();
  // Voices are made for the language selected while the scene is built, one for each English line
  // and in the same order, so that a line and its voice share an index.
  for (std::size_t line = 0; line < ending.Lines.size(); ++line)
    ending._voiceAudioClips.push_back(VoiceOf(ending, locale, line, pause));

  game::TalkAnimations& acting = *ending.talkAnimations;
  // Three lists grow side by side: entry n of each belongs to beat n. Anything added to one must
  // be added to all three, or gestures and camera turns drift apart.
  for (const Beat& beat : beats) {
    acting.animationName.emplace_back(beat.first);
    acting.animationName2.emplace_back(beat.second);
    acting.CamLookAtSecondCharacter.push_back(beat.camera == Side::kSecond);
  }
}

AudioClipPtr SaidAloud(std::string_view line) { return VoiceLine(TimbreOf(SpeakerOf(line)), Spoken(line)); }

void AddSun(Scene& scene, Hour hour) {
  const bool lunch = hour == Hour::kLunch;
  Object& sun = scene.Create("Sun");
  // A pitch past 90 tips the light over the vertical: 140 shines from the opposite side, 40
  // degrees above the horizon, while 80.12 is almost overhead.
  sun.SetRotation(lunch ? Euler(80.12f, -30, 0) : Euler(140, -30, 0));
  auto& light = sun.Add<Light>();
  light.color = lunch ? Color{1, 0.96755f, 0.89151f, 1} : Color{1, 0.8f, 0.6f, 1};
}

}  // namespace content::endings
