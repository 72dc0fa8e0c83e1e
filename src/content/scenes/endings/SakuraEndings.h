#pragma once

#include "content/Content.h"
#include "engine/core/SceneBuild.h"

namespace content {

// Sakura's two endings, in the entrance hall after school where Rina first met her: Rina confesses and is
// laughed at, and it ends in blood; or Sakura, who was given the flowers, speaks first.
SceneBuild BuildSakuraEnding(Scene& scene);
SceneBuild BuildSakuraAlternativeEnding(Scene& scene);

}  // namespace content
