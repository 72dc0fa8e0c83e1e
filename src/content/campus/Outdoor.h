// What stands on the grounds: trees, benches, lamps, fences, hedges, flower beds and the fountain.
#pragma once

#include <vector>

#include "content/campus/Kit.h"

namespace content::campus {

// Each tree is a little different, by its seed. Beyond a distance a simpler one stands in.
void AddCherryTree(Object& parent, const Vec3& foot, float size, int seed);
void AddLeafyTree(Object& parent, const Vec3& foot, float size, int seed);
void AddPine(Object& parent, const Vec3& foot, float size, int seed);
// The far stand-ins alone, for the hills, where nobody comes near: appended to one mesh.
void DrawFarTree(MeshBuilder& mesh, const Vec3& foot, float size, bool blossom);

// A park bench for two, whose spot is the middle of its seat.
void AddBench(Object& parent, const Spot& spot);
void AddLamp(Object& parent, const Vec3& foot);
// Posts and rails with wire between them, from post to post.
void AddWireFence(Object& parent, const std::vector<Vec3>& posts, float height);
// A low wall of brick with railings on it.
void AddRailedWall(Object& parent, const Vec3& from, const Vec3& to, float height);
void AddHedge(Object& parent, const Area& area, float height);
// A raised bed with a kerb, soil and rows of flowers.
void AddFlowerBed(Object& parent, const Area& area, int seed, float ground = 0);
void AddFountain(Object& parent, const Vec3& centre);
void AddBicycle(MeshBuilder& mesh, const Spot& spot, const Color& frame);
// A heap of stones and a rock, for gardens and the shore.
void DrawRock(MeshBuilder& mesh, const Vec3& foot, const Vec3& size, int seed);

}  // namespace content::campus
