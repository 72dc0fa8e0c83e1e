#pragma once

#include <string>

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

// Adds a line to what the label already shows, one code point at a time, and waits that much game time after
// each. Name it before waiting for it:
//
//   Sequence typing = Type(_text, line, kSecondsPerLetter);
//   co_await typing;
Sequence Type(Ref<Label> label, std::string line, float secondsPerLetter);

}  // namespace game
