#pragma once

#include "content/scenes/school/School.h"

namespace content {

// The edge of the boardwalk, from which she throws a body into the sea, and the water that takes it with a
// splash. Named "Shore" and "Sea". Call it once the chapter exists.
void AddSea(School& school);

}  // namespace content
