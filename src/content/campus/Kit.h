// What every builder of the campus draws with: unmoving scenery in world space, solids, and level floors.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Palette.h"
#include "content/campus/Plan.h"
#include "content/campus/Surfaces.h"
#include "engine/render/Box3.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
}  // namespace engine

namespace content::campus {

using Draw = std::function<void(MeshBuilder&)>;

// Metres beyond which small things are left out: what sits in a room, and what lies about on the grounds.
inline constexpr float kIndoorsDistance = 24;
inline constexpr float kSmallDistance = 45;
// The fixtures of the grounds: benches, lamps, rails, gates and fences. Thin as they are, they fade into what
// stands behind them, and the few distances keep them in few batches.
inline constexpr float kFixtureDistance = 90;
// Tall, slender things that line the skyline: poles, the flagpole, the pilasters of the main building.
inline constexpr float kSkylineDistance = 200;

// A mesh drawn in world space under `parent`, which must be at the origin and unrotated. It is merged with
// its neighbours and made only when it is first drawn. Ground shade is cast by it unless it is a stand-in.
MeshRenderer& AddScenery(Object& parent, std::string name, Draw draw, MaterialPtr material = nullptr,
                         float drawDistance = 0);
// A group for what fills a room, drawn only while the eye is within one of the boxes: inside, or near
// enough to see in through the windows.
Object& AddContents(Object& parent, std::vector<Box3> seenFrom);
// Where a building's contents can be seen from: inside it and around it, up to a height.
Box3 SeenAround(const Area& area, float reach, float height);

// Ceilings and roofs cast no shadow from the sun: the rooms under them are lit by their lamps and windows.
MeshRenderer& AddOverhead(Object& parent, std::string name, Draw draw, MaterialPtr material = nullptr);

// A near piece and the far one that takes its place beyond `distance`.
void AddWithStandIn(Object& parent, std::string name, Draw near, Draw far, float distance);

// Solid boxes in world space, each on an object of its own under `parent`. Walls, floors and big furniture
// are world; railings and seats are barriers, which stop feet but neither sight nor the camera.
BoxCollider& AddSolid(Object& parent, const Vec3& centre, const Vec3& size, int layer = 0);
BoxCollider& AddSolid(Object& parent, const Spot& spot, const Vec3& centre, const Vec3& size, int layer = 0);
// The same between two corners.
BoxCollider& AddSolidBetween(Object& parent, const Vec3& corner, const Vec3& opposite, int layer = 0);
// Something to sit on, which the navigation mesh leaves out so that its spot stays on it.
BoxCollider& AddSeat(Object& parent, const Spot& spot, const Vec3& centre, const Vec3& size);

// A level floor with a tiled top at `top`, cut into patches for the batches, and a thick box under it.
// `tag` tells the footsteps what it is.
void AddFloor(Object& parent, const Area& area, float top, Surface surface, std::string_view tag = {});
// Only the tiled top, for what lies on a floor that is solid already.
void DrawFloor(MeshBuilder& mesh, const Area& area, float top);

// A box that is drawn and solid.
void AddBlock(Object& parent, const Vec3& centre, const Vec3& size, const Color& color, int layer = 0);

// What is left of an area once the holes are taken out of it, as rectangles.
std::vector<Area> Without(const Area& whole, const std::vector<Area>& holes);

// The corners of an area, lifted to a height.
Vec3 Corner(const Area& area, float height, bool east, bool north);

}  // namespace content::campus
