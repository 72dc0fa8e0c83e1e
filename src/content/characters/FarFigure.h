// People in the distance are drawn as one coarse figure each, in the same clothes, hair and colours.
#pragma once

#include "content/characters/Character.h"

namespace content {

// The shares of the screen's height below which a person is drawn as their coarser figure, and then as their
// far one. The first switch is near enough that the coarser figure keeps its outline and most of its shape.
inline constexpr float kCoarseFigureScreenHeight = 0.4f;
inline constexpr float kFarFigureScreenHeight = 0.2f;
// Triangles of each, against the 2,000 to 3,000 of the whole person.
inline constexpr int kCoarseFigureTriangles = 800;
inline constexpr int kFarFigureTriangles = 400;

// Gives a built person their far figure, and the group that chooses it by distance if they have none yet.
// For everyone but the player, who is always near the camera.
void AddFarFigure(const Character& body);

}  // namespace content
