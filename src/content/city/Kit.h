// What every part of the town is built with, beside the campus's own kit, whose grounds, trees and benches it
// shares so that the town and the school look of one piece: static scenery, unseen solids, the walls and
// roofs of houses, and the small things that line a Japanese street by the sea. Each Draw function draws at
// the pen's place, standing on y = 0 and facing -z, the way a passer-by on the street would see it.
#pragma once

#include <string>

#include "content/campus/Kit.h"
#include "content/campus/Outdoor.h"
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

using campus::Surface;
using campus::SurfaceMaterial;

// Walls and roofs in any colour: grey pictures of clapboard, lapped tiles and coursed stone, which the vertex
// colours tint.
const MaterialPtr& SidingMaterial();
const MaterialPtr& TileMaterial();
const MaterialPtr& StoneMaterial();

// Street furniture. The lamp's head overhangs toward -z; lit, it glows.
void DrawStreetLamp(MeshBuilder& mesh, bool lit);
// Its face, with the buttons, looks toward -z.
void DrawVendingMachine(MeshBuilder& mesh, const Color& body, bool lit);
// A concrete pole with its crossarm along x, and the insulators the wires hang from.
void DrawUtilityPole(MeshBuilder& mesh);
inline constexpr float kPoleWireHeight = 7.6f;
void DrawWire(MeshBuilder& mesh, const Vec3& from, const Vec3& to, float sag);
void DrawPlanter(MeshBuilder& mesh, const Color& flowers);
void DrawMailbox(MeshBuilder& mesh);
// A convex mirror on a pole, at the corner of a lane.
void DrawTrafficMirror(MeshBuilder& mesh);
// An upright banner on a pole, as shops put out.
void DrawBanner(MeshBuilder& mesh, const Color& cloth);

// A board with a picture on its face, which looks toward -z: shop names and the station's name. The drawing
// is our own SVG, stretched over the board.
MaterialPtr SignMaterial(std::string svg, int width, int height);
void AddSign(Scene& scene, std::string name, MaterialPtr picture, const Vec3& centre, float yaw,
             const Vec2& size);

// A window of `size` in a wall that faces -z, set into it at `centre`: a frame, glass and sashes. Lit
// windows glow warmly, for the evening.
void DrawWindow(MeshBuilder& mesh, const Vec3& centre, const Vec2& size, bool lit);
// The same seen from afar: the glass on a flat frame, a tenth of the triangles.
void DrawFarWindow(MeshBuilder& mesh, const Vec3& centre, const Vec2& size, bool lit);

}  // namespace content::city
