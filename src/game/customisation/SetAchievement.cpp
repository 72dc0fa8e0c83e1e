/*
 * Saves the achievement's name as both key and value, so unlocking it twice leaves the same entry.
 */
#include "game/customisation/SetAchievement.h"

#include "engine/storage/SavedValues.h"

namespace game {

void SetAchievement::Start() {
  if (onStart) UnlockAchievement();
}

void SetAchievement::UnlockAchievement() { Use<SavedValues>().SetString(AchievementName, AchievementName); }

}  // namespace game
