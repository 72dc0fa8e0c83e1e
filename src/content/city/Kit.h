// What every part of the town is built with: static scenery, unseen solids, the tiled grounds, and the small
// things that line a Japanese street by the sea. Each Draw function draws at the pen's place, standing on
// y = 0 and facing -z, the way a passer-by on the street would see it.
#pragma once

#include <string>

#include "content/campus/Plan.h"
#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace content::city {

// The art's own random stream, so that the town looks the same on every run.
inline constexpr std::uint64_t kArtSeed = 0x5EA51DE;

// Scenery that never moves, merged with its neighbours. Far things can have a draw distance.
MeshRenderer& AddScenery(Scene& scene, std::string name, MeshPtr mesh, const Spot& at = {},
                         MaterialPtr material = nullptr, float drawDistance = 0);
// An unseen solid box in world space. A barrier stops feet; the world layer stops sight and the camera too.
Object& AddSolid(Scene& scene, std::string name, const Vec3& centre, const Vec3& size,
                 int layer = engine::kDefaultLayer, float yaw = 0);
// A solid standing on the ground: `area` from `bottom` up to `top`.
Object& AddBlock(Scene& scene, std::string name, const Area& area, float bottom, float top,
                 int layer = engine::kDefaultLayer);

// Grounds tiled over the world; vertex colours tint them. Floors drawn with them get the shade of walls.
const MaterialPtr& PavingMaterial();
const MaterialPtr& AsphaltMaterial();
const MaterialPtr& SandMaterial();
const MaterialPtr& GrassMaterial();
// Walls: clapboard siding, and lapped roof tiles.
const MaterialPtr& SidingMaterial();
const MaterialPtr& TileMaterial();
// The sea: its vertices' uv.x is the distance from the shore.
const MaterialPtr& SeaMaterial();

// Trees: a cherry in bloom, a round evergreen and a pine. About `height` tall.
void DrawCherryTree(MeshBuilder& mesh, float height, RandomStream& art);
void DrawRoundTree(MeshBuilder& mesh, float height, RandomStream& art);
void DrawPine(MeshBuilder& mesh, float height, RandomStream& art);
// A clipped hedge along x, `length` long.
void DrawHedge(MeshBuilder& mesh, float length, float height);

// Street furniture. The lamp's head overhangs toward -z; lit, it glows.
void DrawStreetLamp(MeshBuilder& mesh, bool lit);
void DrawBench(MeshBuilder& mesh);
// Its face, with the buttons, looks toward -z.
void DrawVendingMachine(MeshBuilder& mesh, const Color& body, bool lit);
// A concrete pole with its crossarm along x, and the insulators the wires hang from.
void DrawUtilityPole(MeshBuilder& mesh);
inline constexpr float kPoleWireHeight = 7.6f;
void DrawWire(MeshBuilder& mesh, const Vec3& from, const Vec3& to, float sag);
void DrawPlanter(MeshBuilder& mesh, const Color& flowers);
void DrawMailbox(MeshBuilder& mesh);
void DrawBicycle(MeshBuilder& mesh, const Color& frame);
// A convex mirror on a pole, at the corner of a lane.
void DrawTrafficMirror(MeshBuilder& mesh);
// An upright banner on a pole, as shops put out.
void DrawBanner(MeshBuilder& mesh, const Color& cloth);

// A board with a picture on its face, which looks toward -z: shop names and the station's name. The drawing
// is our own SVG, stretched over the board.
MaterialPtr SignMaterial(std::string svg, int width, int height);
void AddSign(Scene& scene, std::string name, MaterialPtr picture, const Vec3& centre, float yaw, const Vec2& size);

// A window of `size` in a wall that faces -z, set into it at `centre`: a frame, glass and sashes. Lit
// windows glow warmly, for the evening.
void DrawWindow(MeshBuilder& mesh, const Vec3& centre, const Vec2& size, bool lit);

}  // namespace content::city
