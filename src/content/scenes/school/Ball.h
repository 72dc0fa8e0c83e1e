#pragma once

#include "content/scenes/school/School.h"

namespace content {

// A basketball on the gym floor, for her to pick up and throw. Named "Ball".
void AddBall(School& school);

}  // namespace content
