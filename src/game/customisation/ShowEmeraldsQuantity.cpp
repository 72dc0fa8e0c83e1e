#include "game/customisation/ShowEmeraldsQuantity.h"

#include <string>

#include "engine/core/SceneLoader.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Label.h"
#include "game/frame/Store.h"

namespace game {

// The balance is written back every frame, so the wardrobe's own Store must have read it first.
void ShowEmeraldsQuantity::Update() {
  _text->SetText(std::to_string(Store::EmeraldQuantity));
  Use<SavedValues>().SetInt("Emerald", Store::EmeraldQuantity);
}

void ShowEmeraldsQuantity::ToMainMenu() { Use<SceneLoader>().Load("MainMenu"); }

}  // namespace game
