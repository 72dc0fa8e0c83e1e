#pragma once

#include "content/Content.h"
#include "engine/core/SceneBuild.h"

namespace content {

// The school at dusk, in six tableaus of what the police find.
SceneBuild BuildPoliceScene(Scene& scene);

}  // namespace content
