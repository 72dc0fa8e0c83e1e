#pragma once

#include "content/scenes/school/School.h"

namespace content {

// What she can reach and what is said: the prompts over everyone, her reach and the meter, the conversation
// panel and its lines, the feed of what people call out, and the game over with its menu. Call it once the
// students are in place; it fills in `voice` and `gameOver`.
void AddInterface(School& school);

}  // namespace content
