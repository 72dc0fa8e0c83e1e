// What a school gym keeps: balls, the carts that hold them, the vaulting box, stacked mats, training cones
// and the pennants on its walls.
#pragma once

#include "content/campus/Kit.h"

namespace content::campus {

// An orange ball with its dark seams, centred on `centre`. `seamSegments` sets how round the seams run.
void DrawBasketball(MeshBuilder& mesh, const Vec3& centre, float radius, int sides = 12,
                    int seamSegments = 16);
// A white ball with blue and yellow panels.
void DrawVolleyball(MeshBuilder& mesh, const Vec3& centre, float radius);

// A wire cart on castors, full of balls, with its spot in the middle of its foot.
void AddBallCart(Object& parent, const Spot& spot, bool volleyballs);
// A tiered vaulting box with its padded top, and the springboard before it, on the spot's +z side.
void AddVaultingBox(Object& parent, const Spot& spot);
// Folded mats, stacked.
void AddMatStack(Object& parent, const Spot& spot, int mats);
// Cones for drills, stacked on the floor.
void AddCones(Object& parent, const Vec3& foot);
// The volleyball net's two posts standing in a corner, with the net rolled up between them.
void AddNetPosts(Object& parent, const Vec3& foot);
// A folding table with a flip scoreboard, a whistle on its cord and a clipboard.
void AddScoreTable(Object& parent, const Spot& spot);
// A pennant on a wall, facing the way of the spot, which is the middle of its top on the wall's face.
void AddPennant(Object& parent, const Spot& spot, const Color& color, const Color& edge);

}  // namespace content::campus
