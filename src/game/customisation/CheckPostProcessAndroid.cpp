#include "game/customisation/CheckPostProcessAndroid.h"

#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/storage/SavedValues.h"
#include "game/customisation/PostProcessManager.h"

namespace game {

void CheckPostProcessAndroid::Start() {
  const int choice = Use<SavedValues>().GetInt(PostProcessManager::kKey);
  if (choice != 0 && choice != 1) return;
  _postProcessLayer->SetEnabled(choice == 1);
  _postProcessVolume->SetEnabled(choice == 1);
}

}  // namespace game
