#pragma once

#include "content/scenes/school/School.h"

namespace content {

// The hint line and the two arrows over her head: one to the rival's next step, one to the sea or the taps
// when there is a body or blood to see to. After the rivals' pieces, whose things they point at.
void AddHints(School& school);

}  // namespace content
