#pragma once

#include "content/scenes/school/School.h"

namespace content {

// The clock on screen and on the walls, her desk, where the day moves on, and the gate, where it ends.
void AddSchoolDay(School& school);

}  // namespace content
