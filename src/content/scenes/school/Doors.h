#pragma once

#include "content/scenes/school/School.h"

namespace content {

// The campus doors come to life: she opens and closes the hinged ones, and the glass ones slide apart for
// anyone who walks up to them.
void AddDoors(School& school);

}  // namespace content
