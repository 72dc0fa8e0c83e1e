#include "game/frame/GameOver.h"

namespace game {

void GameOver::Start() {}

void GameOver::Update() {}

void GameOver::StartGameOver(std::string_view) { isGameOver = true; }

}  // namespace game
