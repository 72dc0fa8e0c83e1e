// The clips that belong to one moment of the game or the story.
#pragma once

#include <string_view>
#include <vector>

#include "content/Content.h"
#include "engine/animation/AnimationClip.h"

namespace content::clips {

// By the name of the parameter that plays it. The clip must exist.
const ClipPtr& Act(std::string_view name);

const std::vector<ClipPtr>& MenuPoses();

// Offsets to lay over any other motion as Roviz loses her grip. The head twitches more as `severity` nears 1.
ClipPtr TwitchingHead(float severity);
ClipPtr RestlessArms();
// Exaggerated, for it is never played at more than a third of its weight.
ClipPtr Tension();

}  // namespace content::clips
