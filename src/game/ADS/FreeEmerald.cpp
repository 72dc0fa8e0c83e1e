/*
 * Destroys its own object at the start if the saved flag is 1; a missing flag or another value
 * leaves it in place.
 */
#include "game/ADS/FreeEmerald.h"

#include "engine/storage/SavedValues.h"

namespace game {

void FreeEmerald::Start() {
  const auto& saved = Use<SavedValues>();
  if (saved.Has(kRemovedKey) && saved.GetInt(kRemovedKey) == 1) Owner().Destroy();
}

}  // namespace game
