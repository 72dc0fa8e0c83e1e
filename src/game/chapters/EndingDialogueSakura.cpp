// Sakura's two endings: Rina's confession goes terribly wrong, or Sakura speaks first and it goes right.
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "game/FaceShape.h"
#include "game/chapters/EndingDialogue.h"

namespace game {
namespace {

constexpr int kSakuraTurnsCruelLine = 8;
constexpr int kFlowersFallLine = 23;
constexpr int kRinaTakesKnifeLine = 33;
// The tender view stands 0.6 further along x than the tragic one and 0.1 higher.
constexpr Vec3 kTragicView{-4, 1, -1};
constexpr Vec3 kTenderView{-3.4f, 1.1f, -1};

constexpr auto kRinas = &EndingDialogue::Rina;
constexpr auto kSakuras = &EndingDialogue::Sakura;

}  // namespace

void EndingDialogue::CueSakuraLine() {
  static const FaceCue kFaces[] = {
      {6, kSakuras, {{kGentleSmile, 100}}},
      {8, kSakuras, {{kGentleSmile, 0}, {kHappy, 0}, {kAngry, 100}}},
      {11, kRinas, {{kShock, 100}}},
      {14, kRinas, {{kShock, 0}, {kSad, 100}, {kHappy, 30}}},
      {25, kRinas, {{kSerious, 40}, {kSad, 100}, {kHappy, 0}}},
      {34, kRinas, {{kSerious, 0}, {kSad, 0}, {kColdGlare, 100}}},
      {35, kSakuras, {{kAngry, 0}, {kShock, 100}}},
  };
  ApplyFaceCues(kFaces);
  if (index == kSakuraTurnsCruelLine) bizarre = true;
  if (index == kFlowersFallLine) SwapObjects({flowersHand}, {flowersDrop});
  if (index == kRinaTakesKnifeLine) SwapObjects({knifeFloor}, {knifeRina});
}

void EndingDialogue::CueSakuraAlternativeLine() {
  static const FaceCue kFaces[] = {
      {1, kRinas, {{kHappy, 70}}},
      {3, kRinas, {{kHappy, 0}, {kShock, 100}}},
      {4, kRinas, {{kShock, 0}, {kGentleSmile, 100}}},
      {6, kSakuras, {{kSerious, 0}, {kHappy, 50}, {kGentleSmile, 60}}},
      {7, kRinas, {{kGentleSmile, 0}, {kShock, 50}}},
      {8, kRinas, {{kShock, 0}, {kSad, 100}}},
      {9, kSakuras, {{kGentleSmile, 0}, {kSerious, 30}, {kHappy, 100}}},
      {12, kRinas, {{kShock, 50}, {kHappy, 100}}},
  };
  ApplyFaceCues(kFaces);
}

// The blow is only heard, and Rina's last words are read in the dark.
Sequence EndingDialogue::SakuraFinalScene() {
  // The screen stays black for 6 seconds: 2 for the blow, then 4 for the last words. The bodies,
  // the set and the camera all change in that time, so the player first sees them in place.
  blackScreen->SetActive(true);
  _voiceAudioSource->Play(KnifeStabSound);
  co_await Seconds{2};

  _text->style.color = kRed;
  ShowStoryText(*_text, "RinaRegrets");
  _voiceAudioSource->Play(RinaFinalAudio);
  SetFlag(Sakura, "Liedown05", true);
  SetFlag(Rina, "Down23", true);
  FinalScene->SetActive(true);
  PlaceCamera(kTragicView, 3, 90);
  co_await Seconds{4};

  blackScreen->SetActive(false);
  // The text box outlasts the voice cue and closes only with the black, which leaves the words 4
  // seconds to be read.
  _textBox->SetActive(false);
  co_await Seconds{2};
  TrueEndingCanva->SetActive(true);
}

Sequence EndingDialogue::AlternativeSakuraEnding() {
  SwapObjects({_textBox}, {blackScreen});
  co_await Seconds{0.5f};
  // Halfway through the single second of black, so the jump of the camera is not seen.
  PlaceCamera(kTenderView, 7, 90);
  co_await Seconds{0.5f};
  blackScreen->SetActive(false);
  co_await Seconds{1};
  // The same canvas closes SakuraFinalScene, so it serves both endings.
  TrueEndingCanva->SetActive(true);
}

}  // namespace game
