// The two lockers of the entrance hall: her own, where she changes into the outfits that she has earned, and
// the one that swaps her white uniform for the black.
#pragma once

#include "content/scenes/school/School.h"

namespace content {

void AddLockers(School& school);

}  // namespace content
