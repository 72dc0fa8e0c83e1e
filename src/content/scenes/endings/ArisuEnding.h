#pragma once

#include "content/Content.h"
#include "engine/core/SceneBuild.h"

namespace content {

// Arisu's ending, after class in the corridor outside the nurse's office: Roviz asks Haruto out in words
// that the player picks, and when he has gone to fetch his bag, Arisu comes out of the nurse's office alive.
SceneBuild BuildArisuEnding(Scene& scene);

}  // namespace content
