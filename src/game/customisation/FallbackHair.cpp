/*
 * Rechecks the choices late in each frame; an empty list shows the model's own hair.
 */
#include "game/customisation/FallbackHair.h"

#include <algorithm>

namespace game {

void FallbackHair::LateUpdate() {
  ownHair->SetActive(
      std::ranges::none_of(choices, [](const Ref<Object>& hair) { return hair->IsActiveSelf(); }));
}

}  // namespace game
