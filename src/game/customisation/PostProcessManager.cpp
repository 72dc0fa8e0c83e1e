/*
 * Turns the post-processing layer and volume on or off together and saves the state as 0 or 1.
 * Each Start turns both off and overwrites the saved value with 0.
 */
#include "game/customisation/PostProcessManager.h"

#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Toggle.h"

namespace game {

void PostProcessManager::Start() {
  _postProcessToggle->SetOnSilently(false);
  SwitchPPAndroid(false);
}

void PostProcessManager::SwitchPPAndroid(bool e) {
  _postProcessLayer->SetEnabled(e);
  _postProcessVolume->SetEnabled(e);
  Use<SavedValues>().SetInt(kKey, e);
}

}  // namespace game
