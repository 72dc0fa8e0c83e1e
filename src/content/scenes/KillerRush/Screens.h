// Killer Rush's interface. Each piece binds itself to the match.
#pragma once

#include <functional>

#include "content/scenes/KillerRush/Arenas.h"

namespace content {

// The clock, the counter and the pause button, and the pan's button among the touch controls.
void AddRushHud(Object& canvas, game::KillerRushManager& match);
void AddRushMapChoice(Object& canvas, game::KillerRushManager& match,
                      const std::function<void(const RushMap&)>& choose, std::function<void()> start);
void AddRushPause(Object& canvas, game::KillerRushManager& match);
void AddRushResult(Object& canvas, game::KillerRushManager& match);

}  // namespace content
