/*
 * Switches the layer and the volume together, from the saved choice at the start and from the
 * toggle afterwards.
 */
#include "game/customisation/CheckPostProcessAndroid.h"

#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Toggle.h"
#include "game/customisation/PostProcessManager.h"

namespace game {

void CheckPostProcessAndroid::Start() {
  const int choice = Use<SavedValues>().GetInt(PostProcessManager::kKey);
  // Any value but 0 or 1 leaves the scene's own settings alone.
  if (choice != 0 && choice != 1) return;
  Apply(choice == 1);
  // Set silently, so that showing the choice doesn't call Choose and save it again.
  if (_postProcessToggle) _postProcessToggle->SetOnSilently(choice == 1);
}

void CheckPostProcessAndroid::Choose(bool e) {
  Apply(e);
  Use<SavedValues>().SetInt(PostProcessManager::kKey, e);
}

void CheckPostProcessAndroid::Apply(bool e) {
  _postProcessLayer->SetEnabled(e);
  _postProcessVolume->SetEnabled(e);
}

}  // namespace game
