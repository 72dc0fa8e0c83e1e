#pragma once

#include "content/scenes/school/School.h"

namespace content {

// The chapter's objective banner at the top of the screen, and the chapter that brings out its rival and
// moves the banner on: the chapter already made, or a new one. Call it once the rivals and the desk exist.
void AddObjective(School& school);

}  // namespace content
