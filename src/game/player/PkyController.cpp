#include "game/player/PkyController.h"

namespace game {

void PkyController::Start() {}

void PkyController::Update() {}

void PkyController::OnDisable() {}

void PkyController::OnAnimationEvent(std::string_view) {}

}  // namespace game
