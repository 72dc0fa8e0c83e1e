// Dav's ending: a talk in the storeroom, until she turns her back and the player chooses the knife or words.
#include "engine/audio/AudioSource.h"
#include "engine/locale/Localization.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/FaceShape.h"
#include "game/chapters/EndingDialogue.h"
#include "game/customisation/SetAchievement.h"

namespace game {
namespace {

// Both line numbers are compared with index. Dav turns to -90 degrees at 8 and keeps her back
// turned until KillDav or ChooseTalkDav brings her round to 90.
constexpr int kDavTurnsAwayLine = 8;
constexpr int kChoiceLine = 13;
constexpr float kFacingRovizYaw = 90;
constexpr float kFacingAwayYaw = -90;
// In metres.
constexpr float kUsualFocus = 0.5f;
constexpr float kKnifeFocus = 0.3f;

// Pointers to members let a static cue table name a character without holding any one object's
// reference.
constexpr auto kRovizs = &EndingDialogue::Roviz;
constexpr auto kDavs = &EndingDialogue::Dav;

}  // namespace

// Has to run before the choice opens, because ChooseDavEnding writes through the depthOfField
// pointer kept here. The saved position is where CutToAftermath puts Roviz back after her walk.
void EndingDialogue::PrepareDav() {
  depthOfField = &postProcessVolume->depthOfField;
  depthOfField->focusDistance = kUsualFocus;
  PlayerInicialPos = Roviz->Position();
}

void EndingDialogue::ContinueDav() {
  static const FaceCue kFaces[] = {
      {2, kDavs, {{kColdGlare, 50}, {kHappy, 100}}},
      {4, kRovizs, {{kHappy, 0}, {kGentleSmile, 100}}},
      {6, kRovizs, {{kHappy, 100}, {kGentleSmile, 0}, {kGrin, 100}}},
      {7, kDavs, {{kColdGlare, 100}, {kHappy, 0}, {kAngry, 0}, {kShock, 0}}},
      {9, kRovizs, {{kHappy, 0}, {kGentleSmile, 0}, {kGrin, 0}, {kColdGlare, 100}}},
  };
  ApplyFaceCues(kFaces);
  if (index == kDavTurnsAwayLine) Dav->SetLocalRotation(Euler(0, kFacingAwayYaw, 0));

  // Lines up to 12 simply play. At 13 the choice opens instead, and from there on lines start only
  // if talking was chosen.
  if (DavAlternativeEnding || index < kChoiceLine) {
    StartLine();
  } else if (index == kChoiceLine) {
    StartSequence(ChooseDavEnding());
  }
}

// Ends with the choice on screen; ChooseKillDav or ChooseTalkDav carries on from there.
Sequence EndingDialogue::ChooseDavEnding() {
  SwapObjects({_textBox, Cam}, {RovizHeadCamera, KnifeRoviz});
  SetFlag(Roviz, "InspectKnife", true);
  SetFlag(Roviz, "HandClose", true);
  depthOfField->focusDistance = kKnifeFocus;
  co_await Seconds{3};

  SetFlag(Roviz, "InspectKnife", false);
  ChooseScreen->SetActive(true);
  depthOfField->focusDistance = kUsualFocus;
}

void EndingDialogue::ChooseKillDav() {
  ChooseScreen->SetActive(false);
  StartSequence(KillDav());
}

// The waits add up to 20.4 seconds: 3 until the cut, 11 more until the first box, then 3.2 for
// each box.
Sequence EndingDialogue::KillDav() {
  _textBox->SetActive(true);
  // Both lines are in the language that the sequence began in.
  const std::string locale = Use<Localization>().SelectedCode();
  ShowStoryText(*_text, locale, "RovizThreatens");
  musicChangeDav = true;
  co_await Seconds{1};
  RovizMoveTo = true;
  SetFlag(Roviz, "Walk", true);
  co_await Seconds{1};
  Dav->SetLocalRotation(Euler(0, kFacingRovizYaw, 0));
  ShowStoryText(*_text, locale, "DavTurnsRound");
  SetFlag(Roviz, "Kill", true);
  co_await Seconds{1};

  CutToAftermath();
  co_await Seconds{2};
  blackScreen->SetActive(false);
  SetFlag(Cam, "KillDavBoxZoom", true);
  co_await Seconds{4};

  // Down to the sea, under cover of the dark.
  blackScreenKillDav->SetActive(true);
  co_await Seconds{1};
  SetFlag(Cam, "KillDavBoxZoom", false);
  // CutToAftermath switched this animation on for the zoom. It goes off before the camera is
  // placed, so that it can't move the camera away again.
  SetAnimated(Cam, false);
  co_await Seconds{1};
  PlaceCamera(CamWaterPos->Position(), 0, 90);
  co_await Seconds{1};
  SwapObjects({blackScreenKillDav}, {blackScreenFade});
  co_await Seconds{2};

  Sequence first = SinkBox(FirstBox, WaterSplash);
  co_await first;
  Sequence second = SinkBox(SecondBox, WaterSplash2);
  co_await second;
  DavTrueEndingScreen->SetActive(true);
  Unlock("DavTEndingACH");
}

// There are no waits in here, so the blood, the swapped objects and Roviz's return all change
// together behind the black screen.
void EndingDialogue::CutToAftermath() {
  RovizMoveTo = false;
  SwapObjects({_textBox, RovizHeadCamera}, {blackScreen, Cam});
  SetFlag(Roviz, "Kill", false);
  SetFlag(Roviz, "Walk", false);
  RovizUniform->Require<SkinnedMeshRenderer>().materials = RovizUniformBlood;
  SwapObjects(disableKillDav, enableKillDav);
  Roviz->SetPosition(PlayerInicialPos);
  SetAnimated(Cam, true);
}

// The references are taken by value so that the sequence has its own copies after each wait.
Sequence EndingDialogue::SinkBox(Ref<Object> box, Ref<Object> splash) {
  SetAnimated(box, true);
  co_await Seconds{1.2f};
  splash->SetActive(true);
  waterSpashAS->Play();
  co_await Seconds{2};
}

void EndingDialogue::ChooseTalkDav() {
  DavAlternativeEnding = true;
  SwapObjects({ChooseScreen, RovizHeadCamera, KnifeRoviz}, {_textBox, Cam});
  SetFlag(Roviz, "HandClose", false);
  Dav->SetLocalRotation(Euler(0, kFacingRovizYaw, 0));
  StartLine();
}

void EndingDialogue::DavAltEnding() {
  SwapObjects({_textBox}, {DavAlternativeEndingCanva});
  Unlock("DavAEndingACH");
}

void EndingDialogue::Unlock(std::string achievement) {
  // UnlockAchievement takes no argument, so the name has to be in the field first.
  setAchiev->AchievementName = std::move(achievement);
  setAchiev->UnlockAchievement();
}

}  // namespace game
