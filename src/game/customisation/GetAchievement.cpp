/*
 * Once a value is saved under AchievementName, turns the picture fully white and hides its first
 * child, if there is one.
 */
#include "game/customisation/GetAchievement.h"

#include "engine/storage/SavedValues.h"
#include "engine/ui/Image.h"

namespace game {

void GetAchievement::Start() {
  if (!Use<SavedValues>().Has(AchievementName)) return;
  chibiArt->color = Color{1, 1, 1, 1};
  if (!chibiArt->Owner().Children().empty()) chibiArt->Owner().Child(0).SetActive(false);
}

}  // namespace game
