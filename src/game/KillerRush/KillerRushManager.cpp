/*
 * Takes a match from the map screen to the closing pose. SelectMap stores a name, StartGame looks
 * it up in kMaps, places the player and starts KeepSpawning, and Timer on the same object calls
 * GameOver when time runs out. Knock-outs arrive through the static KillCount and DoAnim, which
 * Update turns into text and a pulse. The static isGameOver tells the other components that the
 * match has ended.
 */
#include "game/KillerRush/KillerRushManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Application.h"
#include "engine/ui/Label.h"
#include "game/ADS/InterstitialAds.h"
#include "game/Buttons.h"
#include "game/KillerRush/Timer.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/player/PkyController.h"

namespace game {
namespace {

using Manager = KillerRushManager;

const RunState kRunState{Manager::KillCount, Manager::DoAnim, Manager::LevelScene,
                         Manager::secondsToSpawnEnemy, Manager::isGameOver};

// Holds pointers to members, so that one constant table can serve whichever manager is running.
struct Map {
  std::string_view name;
  Ref<Object> Manager::*playerStart;
  std::vector<Ref<Object>> Manager::*spawnPoints;
  int secondsBetweenSpawns;
  // Those who lie knocked out count too.
  std::size_t mostStudents;
};
// Keep the order of mapsButton, as SelectMap uses one index for both. Start chooses the first.
constexpr Map kMaps[] = {
    {"Rooftop", &Manager::PlayerSpawnPointRooftop, &Manager::rooftopSpawnPoints, 2, 30},
    {"Gym", &Manager::PlayerSpawnPointGym, &Manager::GymSpawnPoints, 2, 40},
    {"Entrance", &Manager::PlayerSpawnPointEntrance, &Manager::EntranceSpawnPoints, 1, 60}};

constexpr int kFirstStudents = 5;
constexpr float kPulseSeconds = 0.15f;
// The screen is black for both: while the map empties, and while she takes her pose.
constexpr float kFadeSeconds = 2;
constexpr float kPoseSeconds = 1;

// Null when LevelScene is not in the table; then no one is placed or spawned.
const Map* ChosenMap() {
  const Map* map = std::ranges::find(kMaps, Manager::LevelScene, &Map::name);
  return map == std::end(kMaps) ? nullptr : map;
}

void Pose(Object& object, const Object& place, const Object& target) {
  object.SetPosition(place.Position());
  object.LookAt(target.Position());
}

}  // namespace

void KillerRushManager::Start() {
  LevelScene = kMaps[0].name;
  isGameOver = false;
  KillCount = 0;
  ShowMatchObjects(false);
}

void KillerRushManager::Update() {
  killCountText->SetText(std::to_string(KillCount));
  // KeepSpawning measures the crowd by this list, so it is gathered anew each frame.
  Npcs = GetScene().FindAllWithTag(tag::kStudent);
  if (DoAnim) {
    StartSequence(PulseCounter());
    // Several knock-outs between two frames share one pulse.
    DoAnim = false;
  }
  AnswerPauseButton();
}

void KillerRushManager::SelectMap(std::string_view map) {
  LevelScene = map;
  // The index also reads kMaps, so there may be no more labels than maps.
  for (std::size_t index = 0; index < mapsButton.size(); ++index) {
    mapsButton[index]->style.color = kMaps[index].name == map ? chosenMapColor : mapColor;
  }
}

void KillerRushManager::StartGame() {
  selectMap->SetActive(false);
  ShowMatchObjects(true);
  if (!Use<Application>().IsMobile()) {
    MobileObject->SetActive(false);
    Use<Application>().cursorLocked = true;
  }
  // From here on the enabled Timer also tells AnswerPauseButton that a match has begun.
  Require<Timer>().SetEnabled(true);

  if (const Map* map = ChosenMap()) {
    const Object& start = *(this->*map->playerStart);
    Player->SetPosition(start.Position());
    Player->SetRotation(start.Rotation());
    secondsToSpawnEnemy = map->secondsBetweenSpawns;
    for (int count = 0; count < kFirstStudents; ++count) Spawn(this->*map->spawnPoints);
  }
  Player->SetActive(true);
  // Comes after the player has been moved, so that the view starts behind her new place.
  orbitCamera->Require<OrbitRig>().SnapBehind();
  Camera->Require<CameraBrain>().SetEnabled(true);
  // It waits before it spawns: in the Gym the sixth student comes after two seconds.
  StartSequence(KeepSpawning());
}

void KillerRushManager::Pause(bool pause) {
  ConfigGame::GlobalTimeScale = pause ? 0 : 1;
  PauseMenu->SetActive(pause);
  if (Use<Application>().IsMobile()) {
    MobileObject->SetActive(!pause);
  } else {
    Use<Application>().cursorLocked = !pause;
  }
}

void KillerRushManager::GameOver() {
  StartSequence(CloseMatch());
  // The list is a frame old: someone may have left it since, or arrived.
  for (const Ref<Object>& student : GetScene().FindAllWithTag(tag::kStudent)) student->Destroy();
}

void KillerRushManager::MainMenu() {
  // The scale is static and is still 0 when she leaves from the pause menu.
  ConfigGame::GlobalTimeScale = 1;
  Use<SceneLoader>().Load("MainMenu");
}

void KillerRushManager::ShowMatchObjects(bool shown) {
  for (const Ref<Object>& object : DisableObjects) object->SetActive(shown);
}

void KillerRushManager::Spawn(const std::vector<Ref<Object>>& points) {
  GetScene().Instantiate(NpcKillerRush, Use<Random>().Pick(points)->Position(), kNoRotation,
                         NpcsParent.Get());
}

void KillerRushManager::AnswerPauseButton() {
  const Input& input = Use<Input>();
  if (!input.Virtual(Key::kEscape).down && !input.Direct(button::kStart).down) return;
  const bool paused = PauseMenu->IsActiveSelf();
  const bool playing = Require<Timer>().IsEnabled() && !isGameOver;
  // An open menu can be closed at any time, but it opens only during a match, not on the map
  // screen or after the end.
  if (paused || playing) Pause(!paused);
}

Sequence KillerRushManager::KeepSpawning() {
  while (true) {
    co_await Seconds{static_cast<float>(secondsToSpawnEnemy)};
    const Map* map = ChosenMap();
    // On the Rooftop a student is added at 29 but not at 30. The loop outlasts the match, so
    // isGameOver is what stops new arrivals.
    if (map && !isGameOver && Npcs.size() < map->mostStudents) Spawn(this->*map->spawnPoints);
  }
}

Sequence KillerRushManager::PulseCounter() {
  killCountText->Require<Animator>().SetBool("Anim", true);
  co_await Seconds{kPulseSeconds};
  killCountText->Require<Animator>().SetBool("Anim", false);
}

Sequence KillerRushManager::CloseMatch() {
  // Set before the first wait, because Timer stays at zero and would otherwise call GameOver again
  // every frame.
  isGameOver = true;
  ads->LoadAd();
  Player->Require<PkyController>().SetEnabled(false);
  orbitCamera->SetActive(false);
  BlackFadeOut->SetActive(true);
  co_await Seconds{kFadeSeconds};

  GameOverKillCount->SetText(Use<Localization>().Get("KillerRush", "KOCount") + std::to_string(KillCount));
  // Player and camera jump to their closing places behind the black, where the cut cannot be seen.
  Pose(*Player, *PlayerWinPosition, *PlayerWinLookAt);
  Pose(*Camera, *CameraWinPosition, *CameraWinLookAt);
  ShowMatchObjects(false);
  Player->Require<Animator>().SetBool("PanWin", true);
  co_await Seconds{kPoseSeconds};

  BlackFadeOut->SetActive(false);
  GameOverScreen->SetActive(true);
  Use<Application>().cursorLocked = false;
}

}  // namespace game
