#pragma once

#include <string_view>

#include "game/Game.h"

namespace game {

class GameOver;

// Marks the student whom she loves. Near him she turns shy and hides her weapon; seen at a crime, she loses.
class Senpai final : public Component {
 public:
  static constexpr std::string_view kKill = "Kill";
  static constexpr std::string_view kBlood = "Blood";

  static inline bool ActiveNear = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override { EndShyness(); }

  // What he saw: a kill, or something that only damns her if she is covered in blood.
  void GameOver(std::string_view Case);

  Ref<game::GameOver> _gameOver;

 private:
  void EndShyness();

  Ref<Object> _player;
};

}  // namespace game
