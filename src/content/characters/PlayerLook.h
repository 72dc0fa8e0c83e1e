#pragma once

#include "content/characters/Character.h"

namespace content {

// Builds Roviz under an empty root, wearing what the player has chosen: adds CharacterCustom and SetUniform.
Character BuildRoviz(Object& root);

// Has a student wear the uniform that was chosen for the school: adds SetUniform to the root.
void WearSchoolUniform(const Character& student, const CharacterLook& look);

}  // namespace content
