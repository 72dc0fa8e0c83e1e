#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

class InterstitialAds;

// Runs a match of Killer Rush, from the choice of a map to the closing pose. Nothing of it is saved.
class KillerRushManager final : public Component {
 public:
  static inline int KillCount = 0;
  // A knock-out asks the counter to pulse.
  static inline bool DoAnim = false;
  // The chosen map: "Rooftop", "Gym" or "Entrance".
  static inline std::string LevelScene = "Rooftop";
  static inline int secondsToSpawnEnemy = 0;
  static inline bool isGameOver = false;

  void Start() override;
  void Update() override;

  void SelectMap(std::string_view map);
  void StartGame();
  void Pause(bool pause);
  void GameOver();
  void MainMenu();

  Ref<Object> Player;
  Ref<Object> Camera;
  Ref<Object> orbitCamera;
  // Its animator has the bool "Anim".
  Ref<Label> killCountText;
  Ref<Object> PauseMenu;
  Ref<Object> MobileObject;

  // One student.
  Template NpcKillerRush;
  Ref<Object> NpcsParent;
  // Every student of this frame, standing or knocked out.
  std::vector<Ref<Object>> Npcs;

  std::vector<Ref<Object>> rooftopSpawnPoints, GymSpawnPoints, EntranceSpawnPoints;
  Ref<Object> PlayerSpawnPointRooftop, PlayerSpawnPointGym, PlayerSpawnPointEntrance;
  // The labels of the three maps' buttons, in the order above, and how they tell the chosen one.
  std::vector<Ref<Label>> mapsButton;
  Color mapColor = kWhite;
  Color chosenMapColor{0, 1, 0, 1};
  Ref<Object> selectMap;

  Ref<InterstitialAds> ads;
  Ref<Object> GameOverScreen;
  Ref<Object> BlackFadeOut;
  // What is on screen only while a match runs.
  std::vector<Ref<Object>> DisableObjects;
  Ref<Label> GameOverKillCount;
  Ref<Object> PlayerWinPosition, PlayerWinLookAt;
  Ref<Object> CameraWinPosition, CameraWinLookAt;

 private:
  void ShowMatchObjects(bool shown);
  void Spawn(const std::vector<Ref<Object>>& points);
  void AnswerPauseButton();
  Sequence KeepSpawning();
  Sequence PulseCounter();
  Sequence CloseMatch();
};

}  // namespace game
