/*
 * Checks both buttons for being held, not just pressed; without a player or controller she counts
 * as away from the sea.
 */
#include "game/murder/HeldBody.h"

#include "engine/input/Input.h"
#include "game/Buttons.h"
#include "game/player/PkyController.h"

namespace game {

bool LetGoIsHeld(const Input& input, const Object* player) {
  const auto* controller = player ? player->Get<PkyController>() : nullptr;
  const bool atTheSea = controller && controller->onWaterTrigger;
  return (input.Virtual(button::kA).held && !atTheSea) || input.Virtual(button::kCrouch).held;
}

}  // namespace game
