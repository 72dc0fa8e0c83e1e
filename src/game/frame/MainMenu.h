#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Dropdown;
class Label;
class Toggle;
}  // namespace engine

namespace game {

class BannerAds;
class LoadingScreen;

// The main menu: it chooses the play mode that every later scene reads, and glides its camera from page to
// page and from rival to rival.
class MainMenu final : public Component {
 public:
  static constexpr int kSakuraChapter = 1;
  static constexpr int kDavChapter = 2;
  static constexpr int kArisuChapter = 3;
  static constexpr int kCustomMode = 4;
  static constexpr int kFreeRoam = 5;

  // One of the modes above; 0 until one has been chosen.
  static inline int Chapter = 0;
  // The guide arrows are wanted.
  static inline bool HintsEnable = false;

  void Start() override;
  void Update() override;

  // What the menu's controls call.
  void ButtonClick(const std::string& b);
  void Play(bool MenuActive);
  void SetChapterSelect(bool e) { isChapterSelect = e; }
  void SelectChapter(bool more);
  void ChapterSelect();
  void FreeRoam();
  void CustomMode();
  void KillerRush();
  void QualityChange(int quality);
  void HintsChange(bool e);
  void OpenURL(const std::string& link);
  void EndingsScreen(bool Open);
  void PlaySound(std::shared_ptr<const AudioClip> clip);
  void SetActiveFalse(Object& object);
  void SetActiveTrue(Object& object);

  std::string SchoolMapName = "School";
  Ref<Object> _controlsObj;
  Ref<Dropdown> _qualityDropdown;
  Ref<Object> _mainButtons;
  Ref<Object> _selectChapter;
  Ref<LoadingScreen> _loadingScreen;
  Ref<Object> _camera;
  Ref<Object> _cameraRefOne;
  Ref<Object> _cameraRefTwo;
  std::vector<Ref<Object>> _chaptersCamPosRef;
  std::vector<Ref<Object>> _chaptersCamLookAtRef;
  // The story chapter being browsed, from 0.
  int _camPosChapters = 0;
  bool isChapterSelect = false;
  std::vector<std::string> _rivalsNames;
  Ref<Label> _rivalNameText;
  // "Chapter 2 / 3", over the name.
  Ref<Label> _chapterNumberText;
  Ref<Label> _progressRivalText;
  // Each is hidden where browsing stops.
  Ref<Object> _previousChapterButton;
  Ref<Object> _nextChapterButton;
  Ref<Button> _playButton;
  bool onChapterSelect = false;
  Ref<Object> _endingsScreen;
  Ref<AudioSource> _audioSource;
  Ref<Object> _lockedChapter;
  Ref<BannerAds> bannerAds;
  Ref<Toggle> HintsToggle;

 private:
  void LoadMode(const std::string& scene);
  void GlideCamera();
  void ShowBrowsedChapter();
};

}  // namespace game
