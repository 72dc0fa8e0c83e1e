#pragma once

#include "content/Content.h"
#include "engine/core/SceneBuild.h"

namespace content {

// The empty school at sunset, with the senpai waiting on the boardwalk.
SceneBuild BuildFinaleScene(Scene& scene);

}  // namespace content
