#pragma once

#include "content/scenes/school/School.h"

namespace content {

// Arisu's lunch in the library: where she reads, the loose racks behind her that the player can push
// ("Racks"), and the volume that knows whether she is there for them to fall on.
void AddArisuLibrary(School& school);

}  // namespace content
