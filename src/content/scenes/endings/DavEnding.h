#pragma once

#include "content/Content.h"
#include "engine/core/SceneBuild.h"

namespace content {

// Dav's ending, in the gym's storeroom at lunch, the gym door barred with a broom: when Dav turns her back,
// the player chooses the knife or the truth. The knife ends with two boxes going into the sea.
SceneBuild BuildDavEnding(Scene& scene);

}  // namespace content
