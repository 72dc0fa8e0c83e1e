// The small buildings about the grounds, and what stands against the walls outside.
#include "content/campus/Doors.h"
#include "content/campus/Furniture.h"
#include "content/campus/Grounds.h"
#include "content/campus/Outdoor.h"
#include "content/campus/Rooms.h"
#include "content/campus/Spots.h"
#include "engine/core/Random.h"
#include "game/Tags.h"

namespace content::campus {
namespace {

using namespace palette;
using Kind = Opening::Kind;
using game::layer::kBarrier;

constexpr Color kPeach = Rgb(0xFBE2D2);
constexpr Color kShedWood = Rgb(0xB98A62);
constexpr Color kVermilion = Rgb(0xE0533D);

// Four walls round an area, facing out, each with its openings; the gable roof over them runs along x.
struct Hut {
  Area area;
  float height;
  // Measured from the ground like `height`, not from the top of the walls. A hut with a height of
  // 3.3 and a ridge of 5.0 has a roof that rises 1.7 m.
  float ridge;
  Color walls;
  Surface roof;
  // South, east, north, west.
  std::array<std::vector<Opening>, 4> openings;
};

// Builds the shell only: walls, roof, trim, ceiling and the slab over it. The caller adds the
// floor and hangs a door in each doorway, at a position that must agree with the opening it passed
// in. The area needs a depth above zero, because the roof's slope is divided by it.
void AddHut(Object& parent, const Hut& hut) {
  const Area& a = hut.area;
  const float inset = kOuterWall / 2;
  // Start and end of each wall in pairs, in the order south, east, north, west, going round so
  // that the outside is on the same hand for all four. The inset puts the centre line half a
  // thickness inside, which leaves the outer face on the area's edge. Openings count from the
  // start of the pair: from the west end on the south wall, the south end on the east wall, the
  // east end on the north wall and the north end on the west wall.
  const Vec3 corners[] = {{a.west, 0, a.south + inset}, {a.east, 0, a.south + inset},
                          {a.east - inset, 0, a.south}, {a.east - inset, 0, a.north},
                          {a.east, 0, a.north - inset}, {a.west, 0, a.north - inset},
                          {a.west + inset, 0, a.north}, {a.west + inset, 0, a.south}};
  for (int side = 0; side < 4; ++side) {
    // Face -1 is the outside, which gets a darker plinth 0.35 m high. Face 1 is the room side,
    // with a dark skirting up to 0.1 m and a paler, faintly glowing band from there to the
    // ceiling.
    AddWall(parent, {.start = corners[2 * side],
                     .end = corners[2 * side + 1],
                     .height = hut.height,
                     .thickness = kOuterWall,
                     .color = hut.walls,
                     .outside = -1,
                     .openings = hut.openings[static_cast<std::size_t>(side)],
                     .bands = {{0, 0.35f, Shaded(hut.walls, 0.85f), -1, 0.03f},
                               {0.1f, hut.height, Lerp(hut.walls, kSnow, 0.5f), 1, 0.005f, 0.35f},
                               {0, 0.1f, kWoodDark, 1}}});
  }
  constexpr float kEaves = 0.4f;
  const float west = a.west - kEaves, east = a.east + kEaves, south = a.south - kEaves,
              north = a.north + kEaves;
  // The slope carries on past the walls, so the eaves hang lower than the wall tops by the slope
  // times the overhang. With walls of 3.3, a ridge of 5.0 and a depth of 8, the drop is 1.7 * 0.4
  // / 4 = 0.17 and the eaves are at 3.13. The roof then still passes through the wall's top edge
  // at the area's boundary.
  const float middle = a.Centre().z, drop = (hut.ridge - hut.height) * kEaves / (a.Depth() / 2);
  const float eaves = hut.height - drop;
  // A mesh is built when it is first drawn, by which time this call has returned and the caller's
  // temporary `hut` is gone. The draw functions therefore capture by value.
  AddOverhead(
      parent, "HutRoof",
      [=](MeshBuilder& mesh) {
        // The order of the corners decides which way a quad faces. The south slope starts at the
        // west end and the north slope at the east end, so that both face up and outwards.
        mesh.Quad({west, eaves, south}, {west, hut.ridge, middle}, {east, hut.ridge, middle},
                  {east, eaves, south});
        mesh.Quad({east, eaves, north}, {east, hut.ridge, middle}, {west, hut.ridge, middle},
                  {west, eaves, north});
      },
      SurfaceMaterial(hut.roof));
  AddOverhead(parent, "HutTrim", [=](MeshBuilder& mesh) {
    mesh.Paint(kSnow);
    for (const float z : {south, north})
      mesh.Box({(west + east) / 2, eaves - 0.06f, z}, {east - west, 0.12f, 0.05f});
    mesh.Paint(Shaded(hut.walls, 0.95f));
    // The underside, with its corners in the opposite order to the tiles so that it faces down. It
    // lies 1 cm lower to keep the two surfaces from flickering through each other.
    mesh.Quad({west, eaves - 0.01f, south}, {east, eaves - 0.01f, south}, {east, hut.ridge - 0.01f, middle},
              {west, hut.ridge - 0.01f, middle});
    mesh.Quad({west, hut.ridge - 0.01f, middle}, {east, hut.ridge - 0.01f, middle},
              {east, eaves - 0.01f, north}, {west, eaves - 0.01f, north});
    mesh.Paint(hut.walls);
    // The gable ends stand on the area's edges, flush with the walls below, and not out at the
    // verge. Their corner orders are mirrored so that one faces west and the other east.
    mesh.Triangle({a.west, hut.height, a.north}, {a.west, hut.ridge, middle}, {a.west, hut.height, a.south});
    mesh.Triangle({a.east, hut.height, a.south}, {a.east, hut.ridge, middle}, {a.east, hut.height, a.north});
  });
  // A flat ceiling inside, under the roof.
  AddOverhead(parent, "HutCeiling", [a, hut](MeshBuilder& mesh) {
    // Mirrors y about the ceiling: y becomes 2 * height - y, so a floor drawn at 3.3 stays at 6.6
    // - 3.3 = 3.3 but faces down into the room. The transform has to be held in a variable, since
    // it applies for as long as that lives.
    const auto flipped = mesh.At(Vec3{0, 2 * hut.height, 0}, kNoRotation, {1, -1, 1});
    mesh.Paint(kSnow).Glow(0.35f).Floor(a.Centre(hut.height), {a.Width(), a.Depth()});
  });
  // The slab is 0.2 m thick and centred 0.1 m up, so its underside is level with the drawn
  // ceiling.
  AddSolid(parent, a.Centre(hut.height + 0.1f), {a.Width(), 0.2f, a.Depth()});
}

void AddCookingClub(Object& grounds, CampusFittings& fittings) {
  Object& club = grounds.AddChild("CookingClub");
  const Area& a = plan::kCookingClub;
  const Area inside = a.Grown(-kOuterWall);
  constexpr float kHeight = 3.3f;
  // Openings are distances along each wall, while the doors below are placed in world space, so
  // the two have to be kept in step. The north doorway is centred 9.8 + 0.2 = 10 m from the east
  // end, which is where the leaf at `a.east - 10.0f` hangs.
  AddHut(club,
         {.area = a,
          .height = kHeight,
          .ridge = 5.0f,
          .walls = kPeach,
          .roof = Surface::kShingles,
          .openings = {
              Row(1, 11, 3, 2.0f, 1.0f, 2.4f),
              {{1.5f, 3.0f, 1.2f, 2.2f}, {5.0f, 6.5f, 1.2f, 2.2f}},
              {{1.5f, 3.5f, 1.0f, 2.4f},
               {6.6f, 8.6f, 1.0f, 2.4f},
               {9.8f - kDoorWidth / 2 + 0.2f, 9.8f + kDoorWidth / 2 + 0.2f, 0, kDoorHeight, Kind::kDoorway}},
              {{3.3f, 3.3f + kDoorWidth, 0, kDoorHeight, Kind::kDoorway}, {6, 7.5f, 1.2f, 2.2f}}}});
  // Metres along the north face from its east end, and along the west face from its north end.
  fittings.doors.push_back(AddSwingDoor(club, {{a.east - 10.0f, 0, a.north - kOuterWall / 2}, 180},
                                        kDoorWidth, kDoorHeight, kCoral));
  // The west doorway starts 3.3 m from the north end, so its leaf is centred half a door width
  // further south.
  fittings.doors.push_back(AddSwingDoor(club,
                                        {{a.west + kOuterWall / 2, 0, a.north - 3.3f - kDoorWidth / 2}, -90},
                                        kDoorWidth, kDoorHeight, kCoral));
  AddFloor(club, inside, 0, Surface::kHallTiles);
  AddScenery(
      club, "Sign",
      [a](MeshBuilder& mesh) {
        // Centred over the north door and held 2 cm off the wall so that the picture does not sink
        // into it. Moving that door means moving the sign too.
        const auto facing = mesh.At({a.east - 10.0f, 0, a.north + 0.02f}, 180);
        mesh.Paint(kWhite);
        DrawPicture(mesh, Picture::kCookingSign, {0, 2.75f, 0}, {0.7f, 0.7f});
      },
      PictureMaterial());

  // Worktops round two walls, with hobs and sinks, and two islands with stools.
  Object& contents = AddContents(club, {SeenAround(a, 7, kHeight + 1)});
  AddScenery(
      contents, "Kitchen",
      [inside](MeshBuilder& mesh) {
        constexpr float kTop = 0.88f, kDepth = 0.65f;
        // Takes a footprint and draws a base from the floor to 0.84 and a slab from there to 0.88,
        // which overhangs by 1 cm on each side.
        const auto counter = [&](const Area& run) {
          mesh.Paint(kSnow).Box(run.Centre((kTop - 0.04f) / 2), {run.Width(), kTop - 0.04f, run.Depth()});
          mesh.Paint(Rgb(0xC9D3DC))
              .Box(run.Centre(kTop - 0.02f), {run.Width() + 0.02f, 0.04f, run.Depth() + 0.02f});
        };
        counter({inside.west + 1, inside.south, inside.east, inside.south + kDepth});
        // Starts where the south run ends in depth, so the two meet in the corner without
        // overlapping.
        counter({inside.east - kDepth, inside.south + kDepth, inside.east, inside.north - 1.5f});
        // Each step of 2.2 m places a hob and, 1 m east of it, a sink with its tap.
        for (float x = inside.west + 1.8f; x < inside.east - 1; x += 2.2f) {
          mesh.Paint(kIron).Box({x, kTop + 0.005f, inside.south + kDepth / 2}, {0.6f, 0.01f, 0.5f},
                                side::kTop);
          mesh.Paint(kSteel).Box({x + 1.0f, kTop + 0.004f, inside.south + kDepth / 2}, {0.5f, 0.008f, 0.4f},
                                 side::kTop | side::kWalls);
          // The basin is a darker sheet whose top is at 0.892, just above the rim's 0.888. At the
          // same height or lower it would flicker or disappear.
          mesh.Paint(Shaded(kSteel, 0.8f))
              .Box({x + 1.0f, kTop + 0.008f, inside.south + kDepth / 2}, {0.4f, 0.008f, 0.3f}, side::kTop);
          mesh.Paint(kSteel).Rod({x + 1.0f, kTop, inside.south + 0.08f},
                                 {x + 1.0f, kTop + 0.3f, inside.south + 0.08f}, 0.015f, 5);
        }
        // These centres are world positions and do not follow the plan. The stools and the
        // islands' solids repeat 21.8, 26.5 and -14.6, so all three places must change together.
        for (const Vec3& island : {Vec3{21.8f, 0, -14.6f}, Vec3{26.5f, 0, -14.6f}}) {
          mesh.Paint(kWoodLight).Box(island + kUp * (kTop - 0.02f), {2.4f, 0.04f, 0.9f});
          mesh.Paint(kSnow).Box(island + kUp * (kTop - 0.04f) / 2.f, {2.3f, kTop - 0.04f, 0.8f});
          mesh.Paint(kCoral).Cylinder(island + Vec3{-0.5f, kTop, 0}, 0.15f, 0.14f, 8);
          mesh.Paint(kSteel).Cylinder(island + Vec3{0.4f, kTop, 0.1f}, 0.12f, 0.1f, 8);
          mesh.Paint(kLemon).Box(island + Vec3{0.6f, kTop + 0.02f, -0.2f}, {0.4f, 0.03f, 0.3f});
        }
        // Shelves with pots over the worktop, and a cupboard.
        mesh.Paint(kWood).Box({(inside.west + inside.east) / 2 + 1, 1.75f, inside.south + 0.15f},
                              {6, 0.04f, 0.3f});
        // The pots stand at 1.77, the top of a board centred at 1.75 and 0.04 thick. Their colour
        // changes at world x 24, between the two islands.
        for (float x = inside.west + 3; x < inside.east - 2; x += 0.7f) {
          mesh.Paint(x < 24 ? kCoral : kSkyBlue).Cylinder({x, 1.77f, inside.south + 0.15f}, 0.1f, 0.18f, 7);
        }
        // Fills the corner that the south worktop leaves free by starting 1 m in from the west
        // wall.
        mesh.Paint(kSnow).Box({inside.west + 0.3f, 1.0f, inside.south + 0.5f}, {0.6f, 2.0f, 1.0f});
        mesh.Paint(kSkyBlue).Box({inside.west + 0.61f, 1.5f, inside.south + 0.3f}, {0.02f, 0.04f, 0.3f});
        // Stools round the islands, and aprons on their pegs.
        for (const float x : {21.8f, 26.5f}) {
          // Three stools on each long side, six to an island. They are set 0.85 m from its middle,
          // so a seat of radius 0.17 stays 0.23 m clear of the top's edge. They are only drawn and
          // have no solids.
          for (const float dx : {-0.8f, 0.0f, 0.8f}) {
            for (const float side : {-1.f, 1.f}) {
              const Vec3 seat{x + dx, 0, -14.6f + side * 0.85f};
              mesh.Paint(kSteel).Cylinder(seat, 0.03f, 0.6f, 5);
              mesh.Paint(side > 0 ? kCoral : kLemon).Cylinder(seat + kUp * 0.6f, 0.17f, 0.06f, 8);
            }
          }
        }
        for (int apron = 0; apron < 4; ++apron) {
          const Vec3 peg{inside.west + 0.03f, 1.55f, -13.6f - 0.45f * apron};
          // Subtracting the negative x moves the cloth 2 cm further into the room. It hangs from
          // 1.5 down to 0.8, and at 0.45 m between pegs the 0.36 m widths do not touch.
          mesh.Paint(apron % 2 ? kPink : kSkyBlue).Box(peg - Vec3{-0.02f, 0.4f, 0}, {0.02f, 0.7f, 0.36f});
        }
      },
      nullptr, kIndoorsDistance);
  // The solids repeat the measurements of the drawn worktops, because `kTop` and `kDepth` exist
  // only inside the draw function. A change to one side needs the same change here.
  AddSolidBetween(club, {inside.west + 1, 0, inside.south}, {inside.east, 0.9f, inside.south + 0.65f});
  AddSolidBetween(club, {inside.east - 0.65f, 0, inside.south + 0.65f},
                  {inside.east, 0.9f, inside.north - 1.5f});
  AddSolidBetween(club, {inside.west, 0, inside.south}, {inside.west + 0.6f, 2, inside.south + 1});
  // The islands are barriers, unlike the worktops and the cupboard, so they stop feet but do not
  // block sight across the room.
  for (const float x : {21.8f, 26.5f}) AddSolid(club, {x, 0.45f, -14.6f}, {2.4f, 0.9f, 0.9f}, kBarrier);
  AddCeilingLights(contents, inside, kHeight, 2, 2);
}

void AddShed(Object& grounds, CampusFittings& fittings) {
  Object& shed = grounds.AddChild("Shed");
  const Area& a = plan::kShed;
  const Area inside = a.Grown(-kOuterWall);
  // The doorway and its leaf both take their x from the chainsaw's spot, so moving that spot moves
  // the door with it. The opening subtracts `a.west` because the south wall is measured from its
  // west end.
  const float door = spots::kChainsaw.position.x;
  AddHut(shed,
         {.area = a,
          .height = 2.6f,
          .ridge = 3.6f,
          .walls = kShedWood,
          .roof = Surface::kShingles,
          .openings = {std::vector<Opening>{{door - a.west - kDoorWidth / 2, door - a.west + kDoorWidth / 2,
                                             0, kDoorHeight, Kind::kDoorway}},
                       std::vector<Opening>{{1.8f, 3.2f, 1.1f, 1.9f}}, std::vector<Opening>{},
                       std::vector<Opening>{{2.0f, 3.2f, 1.1f, 1.9f}}}});
  fittings.doors.push_back(
      AddSwingDoor(shed, {{door, 0, a.south + kOuterWall / 2}, 0}, kDoorWidth, kDoorHeight, kWoodDark, -100));
  AddFloor(shed, inside, 0, Surface::kPaving);
  AddScenery(
      AddContents(shed, {SeenAround(a, 6, 3.5f)}), "Tools",
      [inside](MeshBuilder& mesh) {
        // Shelves of pots and sacks along the back, a workbench, and rakes against the wall.
        mesh.Paint(kWood);
        // The boards' tops are at 0.52, 1.12 and 1.72. The sacks rest on the lowest and the pots
        // on the middle one, so their heights depend on these values.
        for (const float y : {0.5f, 1.1f, 1.7f})
          mesh.Box({(inside.west + inside.east) / 2, y, inside.north - 0.2f}, {4.6f, 0.04f, 0.4f});
        for (const float x : {inside.west + 0.6f, inside.east - 0.6f})
          mesh.Box({x, 0.95f, inside.north - 0.2f}, {0.05f, 1.9f, 0.4f});
        for (float x = inside.west + 1; x < inside.east - 0.8f; x += 0.55f) {
          mesh.Paint(kCoral).Cone({x, 1.12f, inside.north - 0.2f}, 0.12f, 0.16f, 0.2f, 7);
          mesh.Paint(kSand).BevelledBox({x + 0.1f, 0.74f, inside.north - 0.2f}, {0.4f, 0.45f, 0.3f}, 0.08f);
        }
        mesh.Paint(kWoodDark).Box({inside.west + 0.35f, 0.85f, 28.5f}, {0.7f, 0.05f, 2.2f});
        mesh.Paint(kWoodDark).Box({inside.west + 0.35f, 0.42f, 28.5f}, {0.6f, 0.84f, 2.0f}, side::kWalls);
        mesh.Paint(kSteel);
        for (float z = 27; z < 28; z += 0.3f)
          mesh.Rod({inside.east - 0.12f, 0, z}, {inside.east - 0.2f, 1.7f, z + 0.1f}, 0.02f, 4);
        mesh.Paint(kEmerald).Cylinder({inside.east - 0.5f, 0, inside.north - 1.2f}, 0.28f, 0.7f, 10);
      },
      nullptr, kIndoorsDistance);
  // One box takes in all the shelving, 0.4 m deep and up to the top of its uprights at 1.9.
  AddSolidBetween(shed, {inside.west, 0, inside.north - 0.4f}, {inside.east, 1.9f, inside.north});
  // Covers the workbench, whose centre at z 28.5 and length of 2.2 m give 27.4 to 29.6. These are
  // world positions, so they do not move with the shed's area.
  AddSolidBetween(shed, {inside.west, 0, 27.4f}, {inside.west + 0.7f, 0.9f, 29.6f});
  AddCeilingLights(shed, inside, 2.6f, 1, 1);
}

void AddBicycleShelter(Object& grounds) {
  // The edges are west, south, east and north, which makes the roof 12 m by 3.2 m. The south edge
  // is the high front and the north edge the low back.
  const Area roof{-36, -26, -24, -22.8f};
  // Metres: the underside of the roof at its low back edge, and its top at the high front one.
  constexpr float kRoofLow = 2.17f, kRoofHigh = 2.45f;
  AddScenery(
      grounds, "BicycleShelter",
      [roof](MeshBuilder& mesh) {
        mesh.Paint(kIron);
        // Posts stand at x -35.8, -31.9, -28.0 and -24.1, in pairs front and back. The loop for
        // the solids below repeats the start and the step and has to match.
        for (float x = roof.west + 0.2f; x <= roof.east; x += 3.9f) {
          mesh.Box({x, 1.2f, roof.south + 0.2f}, {0.1f, 2.4f, 0.1f}, side::kWalls);
          mesh.Box({x, 1.1f, roof.north - 0.2f}, {0.1f, 2.2f, 0.1f}, side::kWalls);
        }
        mesh.Paint(kTeal).Quad({roof.west, 2.2f, roof.north}, {roof.west, 2.45f, roof.south},
                               {roof.east, 2.45f, roof.south}, {roof.east, 2.2f, roof.north});
        // The underside, 3 cm below the top, with its corners reversed so that it is visible from
        // beneath.
        mesh.Quad({roof.east, 2.17f, roof.north}, {roof.east, 2.42f, roof.south},
                  {roof.west, 2.42f, roof.south}, {roof.west, 2.17f, roof.north});
        mesh.Paint(kIron).Box({(roof.west + roof.east) / 2, 0.35f, -24.9f},
                              {roof.Width() - 0.6f, 0.05f, 0.05f});
        constexpr Color kFrames[] = {kSkyBlue, kRose, kSnow, kLemon, kEmerald, kNavy};
        int bike = 0;
        // There are ten places, from x -35 to -25.1, and every fourth is left empty, so eight
        // bicycles are drawn. The counter advances in the loop's header, so `continue` still moves
        // on to the next place and colour.
        for (float x = roof.west + 1; x < roof.east - 0.5f; x += 1.1f, ++bike) {
          if (bike % 4 == 3) continue;
          AddBicycle(mesh, {{x, 0, -24.6f}, 0}, kFrames[bike % 6]);
        }
      },
      nullptr, 70);
  for (float x = roof.west + 0.2f; x <= roof.east; x += 3.9f) {
    for (const float z : {roof.south + 0.2f, roof.north - 0.2f})
      AddSolid(grounds, {x, 1.2f, z}, {0.12f, 2.4f, 0.12f}, kBarrier);
  }
  // A single box stands for the whole row, empty places included, so nobody can step in between
  // the bicycles.
  AddSolidBetween(grounds, {roof.west + 0.5f, 0, -25.2f}, {roof.east - 0.5f, 1.0f, -24.0f}, kBarrier);
  // The roof keeps the camera under it, so that looking down at the bicycles never lifts the view above
  // the roof, which would hide her and everything under it.
  AddSolidBetween(grounds, {roof.west, kRoofLow, roof.south}, {roof.east, kRoofHigh, roof.north}, kBarrier);
}

void AddShrine(Object& grounds) {
  const Vec3 shrine{-36.5f, 0.03f, 17};
  AddScenery(grounds, "Shrine", [shrine](MeshBuilder& mesh) {
    mesh.Paint(kRock).Box(shrine + Vec3{0, 0.25f, 0}, {1.4f, 0.5f, 1.6f});
    mesh.Paint(kWoodLight).Box(shrine + Vec3{0, 0.95f, 0}, {0.9f, 0.9f, 1.0f});
    mesh.Paint(kVermilion);
    for (const float z : {-0.45f, 0.45f}) mesh.Box(shrine + Vec3{0.5f, 0.95f, z}, {0.08f, 0.9f, 0.08f});
    {
      // The profile is extruded along z, and the quarter turn lays the ridge along x instead. The
      // braces end the transform before the next box, which is given in world space.
      const auto roof = mesh.At(shrine + Vec3{0, 1.4f, 0}, 90);
      mesh.Paint(kIron).ExtrudeZ(
          {{-0.8f, 0}, {0, 0.5f}, {0.8f, 0}, {0.7f, -0.05f}, {0, 0.42f}, {-0.7f, -0.05f}}, -0.7f, 0.7f);
    }
    mesh.Paint(kSnow).Box(shrine + Vec3{0.5f, 1.2f, 0}, {0.02f, 0.3f, 0.5f});
    // Its gate, looking east down the garden.
    const Vec3 gate{-30.6f, 0.03f, 17};
    mesh.Paint(kVermilion);
    // The pillars stand 1.3 m either side of z 17, at 15.7 and 18.3, where the barriers below are
    // placed. Those are 0.2 m wide and leave a gap of 2.4 m to walk through; the crossbars have no
    // solids.
    for (const float z : {-1.3f, 1.3f}) mesh.Cylinder(gate + Vec3{0, 0, z}, 0.1f, 2.6f, 8);
    mesh.Box(gate + Vec3{0, 2.2f, 0}, {0.16f, 0.16f, 3.2f});
    mesh.Paint(kInk).Box(gate + Vec3{0, 2.62f, 0}, {0.24f, 0.14f, 3.7f});
    mesh.Paint(kVermilion).Box(gate + Vec3{0, 2.5f, 0}, {0.2f, 0.12f, 3.5f});
    for (const float z : {14.4f, 19.6f}) {
      const Vec3 lantern{-34.6f, 0.03f, z};
      // Foot, stem, lamp and cap are stacked: the stem ends at 0.7, the box fills 0.7 to 1.0 and
      // the cap starts at 1.0.
      mesh.Paint(kRock).Cylinder(lantern, 0.22f, 0.1f, 6).Cylinder(lantern, 0.08f, 0.7f, 6);
      mesh.Box(lantern + kUp * 0.85f, Vec3{0.36f, 0.3f, 0.36f})
          .Cone(lantern + kUp * 1.0f, 0.32f, 0.02f, 0.22f, 4);
    }
  });
  AddSolid(grounds, shrine + Vec3{0, 0.7f, 0}, {1.4f, 1.4f, 1.6f});
  for (const float z : {15.7f, 18.3f}) AddSolid(grounds, {-30.6f, 1.3f, z}, {0.2f, 2.6f, 0.2f}, kBarrier);
  for (const float z : {14.4f, 19.6f}) AddSolid(grounds, {-34.6f, 0.6f, z}, {0.4f, 1.2f, 0.4f}, kBarrier);
}

// A pergola by the sea, hung with wisteria, over the calming spot.
void AddArbour(Object& grounds) {
  // Everything here is placed relative to this point, so the posts, their solids and the bench all
  // move with the calming spot.
  const Vec3 centre = Flat(spots::kCalmingSpots[1].centre) + kUp * 0.03f;
  constexpr float kHalf = 1.9f, kHeight = 2.5f;
  AddScenery(
      grounds, "Arbour",
      [centre](MeshBuilder& mesh) {
        mesh.Paint(kSnow);
        for (const float x : {-kHalf, kHalf}) {
          for (const float z : {-kHalf, kHalf})
            mesh.Box(centre + Vec3{x, kHeight / 2, z}, {0.14f, kHeight, 0.14f}, side::kWalls);
          mesh.Box(centre + Vec3{x, kHeight + 0.06f, 0}, {0.12f, 0.16f, 2 * kHalf + 0.6f});
        }
        // Ten slats, from z -2.1 to 1.95 about the centre, laid across the two long beams.
        for (float z = -kHalf - 0.2f; z <= kHalf + 0.25f; z += 0.45f)
          mesh.Box(centre + Vec3{0, kHeight + 0.18f, z}, {2 * kHalf + 0.6f, 0.08f, 0.06f});
        // The fixed seed gives the same blossoms each time the mesh is built. Every draw from the
        // stream affects those after it, so adding or reordering a call rearranges the rest of the
        // wisteria.
        RandomStream random{77};
        for (float x = -kHalf; x <= kHalf; x += 0.5f) {
          for (float z = -kHalf; z <= kHalf; z += 0.9f) {
            // The grid has 8 by 5 places, and skipping some at random keeps the rows from showing.
            if (random.Value() < 0.3f) continue;
            const Vec3 top =
                centre + Vec3{x + random.Range(-0.1f, 0.1f), kHeight + 0.1f, z + random.Range(-0.2f, 0.2f)};
            // The cone is 0.02 wide at the bottom and 0.13 at the top, so it hangs point down from
            // just under the slats.
            mesh.Paint(random.Value() < 0.5f ? kLavender : Rgb(0xB29BE3))
                .Cone(top - kUp * 0.55f, 0.02f, 0.13f, 0.55f, 5);
            mesh.Paint(kLeaf).Ellipsoid(top + kUp * 0.04f, {0.22f, 0.06f, 0.22f}, 5, 2, Shading::kFlat);
          }
        }
      },
      nullptr, 70);
  for (const float x : {-kHalf, kHalf}) {
    for (const float z : {-kHalf, kHalf})
      AddSolid(grounds, centre + Vec3{x, kHeight / 2, z}, {0.14f, kHeight, 0.14f}, kBarrier);
  }
  // The centre is lifted by 0.03, and the bench takes that off again to stand at the original
  // height.
  AddBench(grounds, {centre + Vec3{0, -0.03f, kHalf - 0.45f}, 180});
}

// Taps against the walls outside, and the drinks machines by the library.
void AddWallFittings(Object& grounds) {
  // Each trough takes its position along the wall from its wash station and the other coordinate
  // from the building's edge, so it stays against the wall if either moves.
  AddWashingTrough(grounds, {{spots::kWashStations[0].position.x, 0, plan::kGym.south}, 180}, 2.0f);
  AddWashingTrough(grounds, {{spots::kWashStations[1].position.x, 0, plan::kMainBuilding.north}, 0}, 2.0f);
  AddWashingTrough(grounds, {{plan::kCookingClub.east, 0, spots::kWashStations[3].position.z}, 90}, 2.0f);
  AddVendingMachine(grounds, {{plan::kLibrary.east, 0, -1.45f}, 90}, kRose);
  AddVendingMachine(grounds, {{plan::kLibrary.east, 0, -2.55f}, 90}, kSkyBlue);
  AddScenery(
      grounds, "Bins",
      [](MeshBuilder& mesh) {
        for (const auto& [z, color] : {std::pair{-3.5f, kEmerald}, std::pair{-4.1f, kBlue}}) {
          mesh.Paint(color).Cylinder({plan::kLibrary.east + 0.35f, 0, z}, 0.25f, 0.8f, 8);
          mesh.Paint(kSnow).Cylinder({plan::kLibrary.east + 0.35f, 0.8f, z}, 0.26f, 0.06f, 8);
        }
      },
      nullptr, kSmallDistance);
  // One box for both bins. Their lids reach z -4.36 and -3.24, stand out 0.61 m from the wall and
  // end at 0.86, so it only just encloses them.
  AddSolidBetween(grounds, {plan::kLibrary.east, 0, -4.4f}, {plan::kLibrary.east + 0.62f, 0.86f, -3.2f},
                  kBarrier);
}

}  // namespace

// Only the cooking club and the shed add to `fittings`. Their doors are appended in the order
// north, west, shed, so swapping these calls changes the order of `fittings.doors`.
void AddOutbuildings(Object& grounds, CampusFittings& fittings) {
  AddCookingClub(grounds, fittings);
  AddShed(grounds, fittings);
  AddBicycleShelter(grounds);
  AddShrine(grounds);
  AddArbour(grounds);
  AddWallFittings(grounds);
}

}  // namespace content::campus
