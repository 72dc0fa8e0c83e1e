// The mini-game: a minute and a quarter with a frying pan, on one of three corners of the school.
#pragma once

#include "content/Content.h"
#include "engine/core/SceneBuild.h"

namespace content {

SceneBuild BuildKillerRush(Scene& scene);

}  // namespace content
