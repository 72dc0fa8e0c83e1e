#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "game/Game.h"
#include "game/StoryLines.h"

namespace engine {
class AudioSource;
class Label;
class PostProcessVolume;
class SkinnedMeshRenderer;
struct DepthOfField;
}  // namespace engine

namespace game {

class InterstitialAds;
class SetAchievement;
class TalkAnimations;

// Plays a rival's ending: a timed talk between two characters, then that rival's own closing scene. The talk
// is in EndingDialogue.cpp, and each rival has a file beside it.
class EndingDialogue final : public Component {
 public:
  static constexpr std::string_view kSakura = "Sakura";
  static constexpr std::string_view kSakuraAlternative = "SakuraAlternative";
  static constexpr std::string_view kDav = "Dav";
  static constexpr std::string_view kArisu = "Arisu";

  void Start() override;
  void Update() override;

  // The buttons.
  void BackToMenu();
  void ContinueToThanksScreen();
  void ChooseKillDav();
  void ChooseTalkDav();
  // 0 is the left reply and 1 the right.
  void PlayerChooseNextDialogue(int choice);
  void KillArisu();
  void TalkToArisu();

  // Every ending.
  std::string RivalName;
  Ref<Object> _textBox;
  Ref<Label> _text;
  Ref<Object> Cam;
  LineList Lines, LinesPortuguese, LinesSpanish;
  // Seconds that the opening camera move has before the first line.
  float inicialAnimDelay = 5.5f;
  Ref<TalkAnimations> talkAnimations;
  Ref<AudioSource> _voiceAudioSource;
  std::vector<AudioClipPtr> _voiceAudioClips;
  Ref<Object> blackScreen;
  Ref<AudioSource> BackgroundMusic;
  Ref<InterstitialAds> interstitialAds;
  Ref<Object> TrueEndingCanva, DavAlternativeEndingCanva, thanksScreen;
  Ref<Object> Rina, Sakura, Roviz, Dav, senpai, Arisu;

  // Sakura's.
  Ref<Object> flowersHand, flowersDrop, knifeFloor, knifeRina;
  AudioClipPtr KnifeStabSound, RinaFinalAudio;
  Ref<Object> FinalScene;

  // Dav's.
  Ref<PostProcessVolume> postProcessVolume;
  Ref<Object> RovizHeadCamera, ChooseScreen, KnifeRoviz, RovizWalkTarget, RovizUniform;
  std::vector<MaterialPtr> RovizUniformBlood;
  std::vector<Ref<Object>> disableKillDav, enableKillDav;
  Ref<Object> blackScreenKillDav, blackScreenFade;
  Ref<Object> FirstBox, SecondBox, CamWaterPos, WaterSplash, WaterSplash2;
  Ref<AudioSource> waterSpashAS;
  Ref<Object> DavTrueEndingScreen;
  Ref<SetAchievement> setAchiev;

  // Arisu's.
  Ref<Object> ButtonsDialogSelect;
  Ref<Label> leftButtonText, rightButtonText;
  Ref<Object> blackScreenFadeOut;
  std::vector<Ref<Object>> disableObjectsForSceneTwo, enableObjectsForSceneTwo;
  ControllerPtr alternatePlayerAnimator;
  Ref<SkinnedMeshRenderer> RovizFaceRender;
  Ref<Object> chooseArisuEnding, CamHead, walkToArisu, CamPosTalkArisu;
  // Where the camera stands while the knife is used: her own eyes would be in Arisu's hair by then, so the
  // shot cuts to the side, where both of them read. Without it the eyes stay.
  Ref<Object> CamPosKillArisu;

  // The line being spoken.
  int index = 0;
  // Set as the story goes: while each is on, the music's pitch or Roviz drifts a little further every frame.
  bool bizarre = false;
  bool RovizMoveTo = false;
  bool musicChangeDav = false;
  bool DavAlternativeEnding = false;
  bool isWalkToArisu = false;
  bool slowMusic = false;
  bool arisuTurn = false;

 private:
  static constexpr float kSecondsPerLetter = 0.03f;

  // A character's face takes these blend-shape weights as a line begins.
  struct FaceCue {
    struct Weight {
      int shape;
      float weight;
    };
    int line;
    Ref<Object> EndingDialogue::*character;
    std::vector<Weight> weights;
  };
  struct Staging;

  Sequence DelayTextBox();
  void StartLine();
  Sequence TypeText();
  void DoAnimation();
  void ChangeLine();
  void TurnCamera(const Staging& staging);
  void EndScript();
  const Staging* FindStaging() const;

  void ApplyFaceCues(std::span<const FaceCue> cues);
  // Shows one of the rules' own lines in the language of `locale` (English where the story isn't told in
  // it), which is the player's unless a sequence has read it already.
  void ShowStoryText(Label& label, std::string_view entry);
  void ShowStoryText(Label& label, std::string_view locale, std::string_view entry);
  const std::string& StoryText(std::string_view locale, std::string_view entry);
  void PlaceCamera(const Vec3& position, float pitch, float yaw);
  void DriftMusicPitch(float target, float rate);
  void GlideRoviz(const Object& target);
  static void SetFlag(const Ref<Object>& animated, std::string_view flag, bool value);
  static void SetAnimated(const Ref<Object>& animated, bool on);
  static void SwapObjects(const std::vector<Ref<Object>>& hide, const std::vector<Ref<Object>>& show);

  void CueSakuraLine();
  void CueSakuraAlternativeLine();
  Sequence SakuraFinalScene();
  Sequence AlternativeSakuraEnding();

  void PrepareDav();
  void ContinueDav();
  Sequence ChooseDavEnding();
  Sequence KillDav();
  void CutToAftermath();
  Sequence SinkBox(Ref<Object> box, Ref<Object> splash);
  void DavAltEnding();
  void Unlock(std::string achievement);

  void ContinueArisu();
  void ShowSelectDialogue();
  Sequence ArisuNextScene();
  Sequence KillArisuScene();
  Sequence TalkToArisuScene();
  Sequence TypeEntry(std::string_view table, std::string entry);

  std::string firstCharacterAnimName, secondCharacterAnimName;
  // Belongs to postProcessVolume.
  DepthOfField* depthOfField = nullptr;
  Vec3 PlayerInicialPos{0};
};

}  // namespace game
