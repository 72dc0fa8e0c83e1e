// Where she dresses up: the wardrobe of the main menu, and the custom mode's editors.
#pragma once

#include "content/Content.h"
#include "engine/core/SceneBuild.h"

namespace content {

// Roviz on the roof, with the shop's outfits, hairs, hats, faces and ways of moving in tabs.
SceneBuild BuildCharacterCustom(Scene& scene);
// Custom mode: she makes her own rival and her own senpai, then goes home or to the uniforms.
SceneBuild BuildCreateYourRival(Scene& scene);

}  // namespace content
