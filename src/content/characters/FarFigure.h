// People in the distance are drawn as one coarse figure each, in the same clothes, hair and colours.
#pragma once

#include "content/characters/Character.h"

namespace content {

// The share of the screen's height below which a person is drawn as their far figure.
inline constexpr float kFarFigureScreenHeight = 0.2f;

// Gives a built person their far figure, and the group that chooses it by distance if they have none yet.
// For everyone but the player, who is always near the camera.
void AddFarFigure(const Character& body);

}  // namespace content
