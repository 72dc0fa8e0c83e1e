// The custom mode's rival and senpai, as the player made them in the editors.
#pragma once

#include "content/scenes/school/School.h"

namespace content {

// Gives the custom rival her chosen name, lines, hair, face, mood and route, and the senpais theirs; shows
// the senpai model that the player chose.
void AddCustomCharacters(School& school);

}  // namespace content
