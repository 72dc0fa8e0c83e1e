// Pieces of the on-screen display that step out of the way of a panel while it is up, and come back as it
// goes. Where the screen leaves no room beside the panel, a line put away for a while reads better than one
// cut off mid-sentence by the panel's edge.
#pragma once

#include "content/Content.h"

namespace content::ui {

// While `root` is shown, each child of `display` drawn beneath it that would meet `panel` (wherever it moves
// or turns) is left undrawn. The pieces go on being shown and hidden by the game as before; they are only not
// drawn.
void MakeWayFor(Object& root, Object& panel, Object& display);

}  // namespace content::ui
