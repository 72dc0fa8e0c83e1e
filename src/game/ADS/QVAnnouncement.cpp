/*
 * Records the showing only when there is an announcement to show, so a missing one uses nothing
 * up.
 */
#include "game/ADS/QVAnnouncement.h"

#include "engine/storage/SavedValues.h"

namespace game {

void QVAnnouncement::Start() {
  auto& saved = Use<SavedValues>();
  if (saved.Has(kShownKey) || !announcement) return;
  announcement->SetActive(true);
  saved.SetInt(kShownKey, 1);
}

}  // namespace game
