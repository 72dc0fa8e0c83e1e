#pragma once

#include "content/scenes/school/School.h"

namespace content {

// The gentle way through Sakura's chapter: Rina's diary on her desk at lunch ("Diary", where the player
// stands to read it), and the flowers' talk with Rina, or with Sakura herself, that leads to an ending.
// After the conversations are wired, whose subtitle the talk types into.
void AddSakuraPath(School& school);

}  // namespace content
