// The screens from launch to the school gate.
#pragma once

#include "content/Content.h"
#include "engine/core/SceneBuild.h"

namespace content {

// Display settings on the desktop, then the warning about what the game shows.
SceneBuild BuildStartScreen(Scene& scene);
SceneBuild BuildMainMenu(Scene& scene);
SceneBuild BuildLanguageScreen(Scene& scene);
SceneBuild BuildSupportScreen(Scene& scene);
// Builds the school while its bar fills.
SceneBuild BuildLoadingScene(Scene& scene);
// The uniforms of the whole school.
SceneBuild BuildChooseSchoolwears(Scene& scene);

}  // namespace content
