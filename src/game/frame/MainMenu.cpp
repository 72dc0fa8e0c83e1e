/*
 * Restores the saved settings as the scene starts, then each frame turns two page flags and a
 * browsing index into a camera pose and, while a chapter is being browsed, into its labels and
 * buttons. Play, SetChapterSelect and SelectChapter only change that state, so the camera follows
 * from the next Update. Choosing a chapter, free roam or the custom mode writes the static Chapter
 * before the loading screen is given a scene, because the static outlives this menu.
 */
#include "game/frame/MainMenu.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Quality.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/ADS/BannerAds.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/GoToHome.h"
#include "game/frame/LoadingScreen.h"

namespace game {
namespace {

const RunState kRunState{MainMenu::Chapter, MainMenu::HintsEnable};

constexpr int kMenuFrameRate = 60;
constexpr std::string_view kFrameRateKey = "60FPS", kQualityKey = "Quality", kHintsKey = "HintsChapter";
constexpr std::string_view kTable = "MainMenuTable";
// The story chapters that can be played: Sakura's, Dav's and Arisu's.
constexpr int kPlayableChapters = 3;
// Of the camera's remaining way, the share that it covers in a second.
constexpr float kGlideRate = 10;
// Looking steeply down the street, from above the mode selection page.
constexpr Vec3 kModePageAngles{61, -83.18f, 0};
constexpr Color kOpenColor{1, 1, 1, 1};
constexpr Color kLockedColor{1, 0, 0, 1};

// A value of another type, left by some other version of the game, counts as missing.
bool HoldsInt(const SavedValues& saved, std::string_view key) {
  const auto found = saved.All().find(key);
  return found != saved.All().end() && std::holds_alternative<int>(found->second);
}

}  // namespace

void MainMenu::Start() {
  Use<Time>().scale = 1;
  ConfigGame::GlobalTimeScale = 1;
  // A new game always begins with the morning walk to school.
  GoToHome::GoHome = false;

  auto& saved = Use<SavedValues>();
  Use<Application>().frameRateCap = kMenuFrameRate;
  // Written on every start, so whatever the key held before is replaced.
  saved.SetInt(kFrameRateKey, 1);
  Log(fmt::format("{}x{}", Use<Screen>().Width(), Use<Screen>().Height()));

  // A level that was never stored, or can no longer be read, is the one in force.
  auto& quality = Use<Quality>();
  const int stored = saved.GetIndex(kQualityKey, Quality::kLevelCount, -1);
  if (stored < 0) saved.SetInt(kQualityKey, quality.Level());
  // Read back from the store, because `stored` is still -1 when the level has only just been
  // saved.
  quality.SetLevel(saved.GetInt(kQualityKey));
  if (_qualityDropdown) _qualityDropdown->SetValueSilently(quality.Level());

  // Only a missing or mistyped value becomes 1, so hints start switched on, while a stored 0
  // survives.
  if (!HoldsInt(saved, kHintsKey)) saved.SetInt(kHintsKey, 1);
  HintsEnable = saved.GetInt(kHintsKey, 1) != 0;
  if (HintsToggle) HintsToggle->SetOnSilently(HintsEnable);
  quality.shadows = Quality::Shadows::kAll;
}

void MainMenu::Update() {
  GlideCamera();
  if (isChapterSelect) ShowBrowsedChapter();
}

// Browsing is tested first, so it wins while onChapterSelect is still true, and ending it glides
// back to the mode page. Positions are world ones but rotations are local, so the camera and its
// references need parents that are turned alike.
void MainMenu::GlideCamera() {
  if (!_camera) return;
  Vec3 position;
  Quat rotation;
  if (isChapterSelect) {
    // Both lists are read at the same index, so each needs an entry for every chapter that can be
    // browsed.
    position = _chaptersCamPosRef[_camPosChapters]->Position();
    rotation = _chaptersCamLookAtRef[_camPosChapters]->LocalRotation();
  } else if (onChapterSelect) {
    position = _cameraRefTwo->Position();
    rotation = Euler(kModePageAngles);
  } else {
    position = _cameraRefOne->Position();
    rotation = _cameraRefOne->LocalRotation();
  }
  // At 60 frames a second a frame covers about a sixth of what remains. A frame longer than 0.1 s
  // is clamped to the whole way, so the camera lands on the pose rather than beyond it.
  const float share = std::clamp(DeltaTime() * kGlideRate, 0.0f, 1.0f);
  _camera->SetPosition(glm::mix(_camera->Position(), position, share));
  _camera->SetLocalRotation(Slerp(_camera->LocalRotation(), rotation, share));
}

// Sakura's, Dav's and Arisu's chapters are open; any beyond them is shown as still to come.
void MainMenu::ShowBrowsedChapter() {
  // With no name for this index, the label keeps the last one shown.
  if (_rivalNameText && _camPosChapters < static_cast<int>(_rivalsNames.size())) {
    _rivalNameText->SetText(_rivalsNames[_camPosChapters]);
  }
  if (_chapterNumberText) {
    _chapterNumberText->SetText(fmt::format("{} {} / {}", Use<Localization>().Get(kTable, "Chapter"),
                                            _camPosChapters + 1, kPlayableChapters));
  }
  if (_previousChapterButton) _previousChapterButton->SetActive(_camPosChapters > 0);
  if (_nextChapterButton) _nextChapterButton->SetActive(_camPosChapters < kPlayableChapters - 1);
  const bool open = _camPosChapters < kPlayableChapters;
  if (_playButton) {
    _playButton->interactable = open;
    // The caption is looked for on the button's first child; without a Label there, only the
    // button's state changes.
    if (auto* label = _playButton->Owner().Child(0).Get<Label>()) {
      label->SetText(Tr(kTable, open ? "PLAY" : "Locked"));
    }
  }
  if (_progressRivalText) {
    _progressRivalText->SetText(Tr(kTable, open ? "Completed Rival" : "Rival in Development"));
    _progressRivalText->style.color = open ? kOpenColor : kLockedColor;
  }
  if (_lockedChapter) _lockedChapter->SetActive(!open);
}

void MainMenu::ButtonClick(const std::string& b) {
  if (bannerAds) bannerAds->HideBannerAd();
  if (b == "Play") {
    // Loads directly, without the loading screen, and leaves Chapter as it is.
    Use<SceneLoader>().Load(SchoolMapName);
  } else if (b == "Controls") {
    if (_controlsObj) _controlsObj->SetActive(!_controlsObj->IsActiveSelf());
  } else if (b == "Quit") {
    Use<Application>().Quit();
  }
}

void MainMenu::Play(bool MenuActive) {
  if (bannerAds) bannerAds->HideBannerAd();
  _mainButtons->SetActive(!MenuActive);
  _selectChapter->SetActive(MenuActive);
  onChapterSelect = MenuActive;
}

// Stops at both ends instead of wrapping: at index 2, asking for more changes nothing.
void MainMenu::SelectChapter(bool more) {
  if (more && _camPosChapters < kPlayableChapters - 1) ++_camPosChapters;
  if (!more && _camPosChapters > 0) --_camPosChapters;
}

void MainMenu::LoadMode(const std::string& scene) {
  if (bannerAds) bannerAds->HideBannerAd();
  _loadingScreen->LoadScene(scene);
}

void MainMenu::ChapterSelect() {
  // Index 0 becomes kSakuraChapter, 1, and index 2 becomes kArisuChapter, 3, so the reference and
  // name lists must keep the order of those constants.
  Chapter = _camPosChapters + 1;
  LoadMode("ChooseSchoolwears");
}

void MainMenu::FreeRoam() {
  Chapter = kFreeRoam;
  LoadMode("ChooseSchoolwears");
}

void MainMenu::CustomMode() {
  Chapter = kCustomMode;
  LoadMode("CREATE YOUR RIVAL");
}

// Chapter isn't written here, so an earlier choice still stands.
void MainMenu::KillerRush() { LoadMode("KillerRush"); }

// The platform may refuse a level, so the one in force is stored.
void MainMenu::QualityChange(int quality) {
  auto& settings = Use<Quality>();
  settings.SetLevel(quality);
  Use<SavedValues>().SetInt(kQualityKey, settings.Level());
  settings.shadows = Quality::Shadows::kAll;
}

void MainMenu::HintsChange(bool e) {
  // Stored as an int, since Start takes any other type as missing and would switch the hints on
  // again.
  Use<SavedValues>().SetInt(kHintsKey, e ? 1 : 0);
  HintsEnable = e;
}

void MainMenu::OpenURL(const std::string& link) { Use<Application>().OpenUrl(link); }

void MainMenu::EndingsScreen(bool Open) { _endingsScreen->SetActive(Open); }

void MainMenu::PlaySound(std::shared_ptr<const AudioClip> clip) { _audioSource->Play(std::move(clip)); }

void MainMenu::SetActiveFalse(Object& object) { object.SetActive(false); }

void MainMenu::SetActiveTrue(Object& object) {
  if (bannerAds) bannerAds->HideBannerAd();
  object.SetActive(true);
}

}  // namespace game
