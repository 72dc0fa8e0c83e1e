/*
 * Fetches the label and fills it once, at Start.
 */
#include "game/customisation/VersionControl.h"

#include "engine/platform/Application.h"

namespace game {

void VersionControl::Start() {
  _text = Require<Label>();
  _text->SetText(Application::Version());
}

}  // namespace game
