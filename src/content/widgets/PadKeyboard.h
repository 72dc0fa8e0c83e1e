#pragma once

#include "content/Content.h"
#include "engine/ui/TextField.h"

namespace content::ui {

// Covers the screen with letters to pick, so that a controller can fill in a field.
void OpenPadKeyboard(TextField& field);

}  // namespace content::ui
