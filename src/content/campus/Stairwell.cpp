// The stairs from the corridor to the rooftop: a straight flight up the west side to a landing at the
// first floor, another back up the east side to the top landing, and the tower over it with the door out.
// Every step rises 17.5 cm, which both feet and the navigation mesh take.
#include <algorithm>

#include "content/campus/Doors.h"
#include "content/campus/Furniture.h"
#include "content/campus/Rooms.h"
#include "engine/physics/Collider.h"
#include "game/Tags.h"

namespace content::campus {
namespace {

using namespace palette;
using Kind = Opening::Kind;
using game::layer::kBarrier;

constexpr int kRisers = 24;
constexpr float kRiser = plan::kStorey / kRisers;
constexpr float kTread = 0.28f;
constexpr float kStepDepth = 0.35f;
constexpr float kRailing = 1.0f;
// The slab of the landing where the flights turn.
constexpr float kLandingDepth = 0.3f;
// Metres that the wainscot on the wall between the flights stands out from the plaster.
constexpr float kWainscotProud = 0.005f;

constexpr float kWest = plan::kStairwell.west + kInnerWall / 2;
constexpr float kEast = plan::kStairwell.east - kInnerWall / 2;
constexpr float kSouth = kInside.south;
constexpr float kMiddle = (plan::kStairwell.west + plan::kStairwell.east) / 2;
constexpr float kSplitWest = kMiddle - kInnerWall / 2, kSplitEast = kMiddle + kInnerWall / 2;
// Both flights turn at the south landing, and the top landing begins where the upper one ends.
constexpr float kFlightNorth = 2.0f;
constexpr float kFlightSouth = kFlightNorth - (kRisers - 1) * kTread;
constexpr float kTopLanding = plan::kRoofLevel;

constexpr Color kTreadColor = Rgb(0xE9E4DC);
constexpr Color kNosing = Rgb(0x8EC3E6);
constexpr Color kRail = Rgb(0xC99A68);
constexpr Color kStairWalls = Rgb(0xE6F5EE);

// The height of the upper flight's treads at a point along it.
float UpperAt(float z) {
  return plan::kStorey + std::clamp((z - kFlightSouth) / kTread, 0.f, float(kRisers)) * kRiser;
}

void DrawTread(MeshBuilder& mesh, float west, float east, float south, float north, float top,
               bool facesNorth) {
  mesh.Paint(kTreadColor)
      .Box({(west + east) / 2, top - 0.01f, (south + north) / 2}, {east - west, 0.02f, north - south},
           side::kTop);
  // The nosing stands a little proud of the tread, so that the two do not flicker.
  mesh.Paint(kNosing).Box({(west + east) / 2, top - 0.002f, facesNorth ? north - 0.03f : south + 0.03f},
                          {east - west, 0.012f, 0.05f}, side::kTop | side::kFront | side::kBack);
}

// Feet and falling bodies meet every step.
void AddStep(Object& stairs, const Vec3& corner, const Vec3& opposite) {
  AddSolidBetween(stairs, corner, opposite).shapesNavMesh = false;
}

// What the navigation mesh walks instead: a slope through the steps' front edges. The edges of steps laid
// along its cells would each read as a wall. Ends are (z, height).
void AddRamp(Object& stairs, float west, float east, const Vec2& low, const Vec2& high) {
  constexpr float kThickness = 0.3f;
  const Vec3 from{(west + east) / 2, low.y, low.x}, to{(west + east) / 2, high.y, high.x};
  const Quat slope = LookRotation(to - from);
  BoxCollider& ramp = AddSolid(stairs, (from + to) / 2.f - slope * kUp * (kThickness / 2),
                               {east - west, kThickness, Distance(from, to)});
  ramp.Owner().SetLocalRotation(slope);
}

void AddLowerFlight(Object& stairs) {
  AddScenery(stairs, "LowerFlight", [](MeshBuilder& mesh) {
    for (int step = 1; step < kRisers; ++step) {
      const float north = kFlightNorth - (step - 1) * kTread, south = north - kTread, top = step * kRiser;
      mesh.Paint(Shaded(kTreadColor, 0.93f))
          .Box({(kWest + kSplitWest) / 2, top - kRiser / 2, north - 0.001f},
               {kSplitWest - kWest, kRiser, 0.002f}, side::kFront);
      DrawTread(mesh, kWest, kSplitWest, south, north, top, true);
    }
    // The landing's block under it, up to the landing's own slab.
    const float under = plan::kStorey - kLandingDepth;
    mesh.Paint(Shaded(kTreadColor, 0.93f))
        .Box({(kWest + kSplitWest) / 2, under / 2, kFlightSouth}, {kSplitWest - kWest, under, 0.002f},
             side::kFront);
  });
  for (int step = 1; step < kRisers; ++step) {
    const float north = kFlightNorth - (step - 1) * kTread;
    AddStep(stairs, {kWest, 0, north - kTread}, {kSplitWest, step * kRiser, north});
  }
  AddRamp(stairs, kWest, kSplitWest, {kFlightNorth + kTread, 0}, {kFlightSouth, plan::kStorey});
  AddSolidBetween(stairs, {kWest, 0, kSouth}, {kSplitWest, plan::kStorey - 0.3f, kFlightSouth});
}

void AddUpperFlight(Object& stairs) {
  AddScenery(stairs, "UpperFlight", [](MeshBuilder& mesh) {
    for (int step = 1; step < kRisers; ++step) {
      const float south = kFlightSouth + (step - 1) * kTread, north = south + kTread;
      const float top = plan::kStorey + step * kRiser;
      mesh.Paint(Shaded(kTreadColor, 0.93f))
          .Box({(kSplitEast + kEast) / 2, top - kRiser / 2, south + 0.001f},
               {kEast - kSplitEast, kRiser, 0.002f}, side::kBack);
      DrawTread(mesh, kSplitEast, kEast, south, north, top, false);
    }
    // Its underside, seen from the ground floor.
    const float low = plan::kStorey - kStepDepth, high = kTopLanding - kStepDepth;
    mesh.Paint(kSnow).Quad({kSplitEast, low, kFlightSouth}, {kEast, low, kFlightSouth},
                           {kEast, high, kFlightNorth}, {kSplitEast, high, kFlightNorth});
  });
  for (int step = 1; step < kRisers; ++step) {
    const float south = kFlightSouth + (step - 1) * kTread, top = plan::kStorey + step * kRiser;
    AddStep(stairs, {kSplitEast, top - kStepDepth, south}, {kEast, top, south + kTread});
  }
  AddRamp(stairs, kSplitEast, kEast, {kFlightSouth - kTread, plan::kStorey}, {kFlightNorth, kTopLanding});
}

// A slab at a level, drawn on top and underneath.
void AddLanding(Object& stairs, const Area& area, float top, float depth) {
  AddScenery(stairs, "Landing", [=](MeshBuilder& mesh) {
    mesh.Paint(kSnow).Box(area.Centre(top - depth / 2), {area.Width(), depth, area.Depth()},
                          side::kBottom | side::kFront | side::kBack);
  });
  // The tiles meet the coat of paint on the walls at either side, rather than running under it.
  constexpr float kPaint = 0.005f;
  const Area tiled{area.west + kPaint, area.south, area.east - kPaint, area.north};
  AddScenery(
      stairs, "LandingFloor", [=](MeshBuilder& mesh) { DrawFloor(mesh, tiled, top); },
      SurfaceMaterial(Surface::kHallTiles));
  AddSolid(stairs, area.Centre(top - depth / 2), {area.Width(), depth, area.Depth()});
}

// The wall between the flights, a metre above the upper one all the way, with a rail along its top.
void AddSplit(Object& stairs) {
  const auto top = [](float z) { return UpperAt(z) + kRailing; };
  AddScenery(stairs, "Split", [top](MeshBuilder& mesh) {
    const float south = kFlightSouth, north = kFlightNorth;
    mesh.Paint(kPlaster);
    mesh.Quad({kSplitWest, 0, north}, {kSplitWest, top(north), north}, {kSplitWest, top(south), south},
              {kSplitWest, 0, south});
    mesh.Quad({kSplitEast, 0, south}, {kSplitEast, top(south), south}, {kSplitEast, top(north), north},
              {kSplitEast, 0, north});
    mesh.Quad({kSplitWest, top(south), south}, {kSplitWest, top(north), north},
              {kSplitEast, top(north), north}, {kSplitEast, top(south), south});
    mesh.Quad({kSplitWest, 0, south}, {kSplitWest, top(south), south}, {kSplitEast, top(south), south},
              {kSplitEast, 0, south});
    mesh.Quad({kSplitEast, 0, north}, {kSplitEast, top(north), north}, {kSplitWest, top(north), north},
              {kSplitWest, 0, north});
    mesh.Paint(kRail).Rod({kMiddle, top(south) + 0.04f, south}, {kMiddle, top(north) + 0.04f, north}, 0.04f,
                          6);
    const float wainscot = kSplitWest - kWainscotProud;
    mesh.Paint(kWainscot).Quad({wainscot, 0, north}, {wainscot, 0.9f, north}, {wainscot, 0.9f, south},
                               {wainscot, 0, south});
  });
  constexpr int kPieces = 8;
  for (int piece = 0; piece < kPieces; ++piece) {
    const float south = std::lerp(kFlightSouth, kFlightNorth, float(piece) / kPieces);
    const float north = std::lerp(kFlightSouth, kFlightNorth, float(piece + 1) / kPieces);
    AddSolidBetween(stairs, {kSplitWest, 0, south}, {kSplitEast, top(north), north});
  }
}

void AddRails(Object& stairs) {
  AddScenery(stairs, "Rails", [](MeshBuilder& mesh) {
    mesh.Paint(kRail);
    // Along the outer walls of both flights, and across the top landing's open side.
    mesh.Rod({kWest + 0.06f, 0.9f, kFlightNorth}, {kWest + 0.06f, plan::kStorey + 0.9f, kFlightSouth}, 0.03f,
             6);
    mesh.Rod({kEast - 0.06f, plan::kStorey + 0.9f, kFlightSouth},
             {kEast - 0.06f, kTopLanding + 0.9f, kFlightNorth}, 0.03f, 6);
    mesh.Rod({kWest, kTopLanding + kRailing, kFlightNorth},
             {kSplitWest, kTopLanding + kRailing, kFlightNorth}, 0.04f, 6);
    for (float x = kWest + 0.2f; x < kSplitWest; x += 0.25f) {
      mesh.Box({x, kTopLanding + kRailing / 2, kFlightNorth + 0.04f}, {0.025f, kRailing, 0.025f},
               side::kWalls);
    }
    mesh.Paint(kPlaster).Box({(kWest + kSplitWest) / 2, kTopLanding + 0.1f, kFlightNorth + 0.04f},
                             {kSplitWest - kWest, 0.2f, 0.08f});
  });
  AddSolidBetween(stairs, {kWest, kTopLanding, kFlightNorth},
                  {kSplitWest, kTopLanding + kRailing, kFlightNorth + 0.1f}, kBarrier);
}

void AddWalls(Object& stairs) {
  const float south = plan::kMainBuilding.south + kOuterWall, north = plan::kClassroom.north + kInnerWall / 2;
  for (const bool west : {true, false}) {
    const float x = west ? plan::kStairwell.west : plan::kStairwell.east;
    Wall wall{.start = {x, 0, west ? south : north},
              .end = {x, 0, west ? north : south},
              .height = kTopLanding,
              .thickness = kInnerWall,
              .bands = RoomBands(1)};
    if (west) {
      // A door that nobody opens, its frame's foot a little over the landing.
      wall.openings.push_back({1.0f, 2.4f, plan::kStorey + 0.01f, plan::kStorey + kDoorHeight, Kind::kBlind});
    }
    for (const Band& band : RoomBands(-1, kTopLanding, kStairWalls)) wall.bands.push_back(band);
    AddWall(stairs, wall);
  }
  // Between the stairwell and the first floor's corridor, under the top landing.
  AddWall(stairs, {.start = {kWest, kCeiling, plan::kClassroom.north},
                   .end = {kEast, kCeiling, plan::kClassroom.north},
                   .height = kTopLanding - kCeiling - 0.3f,
                   .thickness = kInnerWall});
  AddFloor(stairs, {kWest, kSouth, kEast, plan::kClassroom.north - kInnerWall / 2}, 0, Surface::kHallTiles);
}

// Above the rooftop: the tower's walls, its door out, and its own flat roof with the water tank.
void AddTower(Object& stairs, CampusFittings& fittings) {
  const Area tower{plan::kStairwell.west, plan::kMainBuilding.south, plan::kStairwell.east,
                   plan::kMainBuilding.north};
  const float inset = kOuterWall / 2, height = kTowerTop - kTopLanding;
  const float door = 5.1f - tower.south;
  const auto face = [&](const Vec3& start, const Vec3& end, std::vector<Opening> openings) {
    AddWall(stairs, {.start = start,
                     .end = end,
                     .height = height,
                     .thickness = kOuterWall,
                     .color = kFacade,
                     .outside = -1,
                     .openings = std::move(openings),
                     .bands = {{height - 0.25f, height, kFacadeBand, -1, 0.04f}}});
  };
  const float y = kTopLanding;
  face({tower.west, y, tower.south + inset}, {tower.east, y, tower.south + inset}, {{2, 4, 0.8f, 2.4f}});
  face({tower.east, y, tower.north - inset}, {tower.west, y, tower.north - inset},
       {{2, 4, 0.8f, 2.4f, Kind::kBlind}});
  face({tower.west + inset, y, tower.north}, {tower.west + inset, y, tower.south}, {});
  face({tower.east - inset, y, tower.south}, {tower.east - inset, y, tower.north},
       {{door - kDoorWidth / 2, door + kDoorWidth / 2, 0, kDoorHeight, Kind::kDoorway}, {3, 5, 0.9f, 2.2f}});
  fittings.doors.push_back(AddSwingDoor(stairs, {{tower.east - inset, y, tower.south + door}, 90}, kDoorWidth,
                                        kDoorHeight, Rgb(0x8EC3E6)));

  AddOverhead(stairs, "TowerRoof", [tower](MeshBuilder& mesh) {
    const Area eaves = tower.Grown(0.15f);
    mesh.Paint(kSnow).Box(eaves.Centre(kTowerTop + 0.15f), {eaves.Width(), 0.3f, eaves.Depth()});
    mesh.Paint(kConcrete).Box(tower.Centre(kTowerTop + 0.31f),
                              {tower.Width() - 0.3f, 0.02f, tower.Depth() - 0.3f}, side::kTop);
    // The tank that feeds the taps.
    const Vec3 tank = tower.Centre(kTowerTop + 0.3f) + Vec3{0, 0, 3};
    mesh.Paint(kSteel);
    for (const float x : {-0.9f, 0.9f}) mesh.Box(tank + Vec3{x, 0.3f, 0}, {0.15f, 0.6f, 2.2f});
    mesh.Paint(kSnow)
        .Cylinder(tank + kUp * 0.6f, 1.1f, 1.8f, 12)
        .Paint(kFacadeBand)
        .Cylinder(tank + kUp * 2.4f, 1.1f, 0.12f, 12);
    mesh.Paint(kSnow).Cone(tank + kUp * 2.52f, 1.1f, 0.2f, 0.35f, 12);
  });
  AddSolid(stairs, tower.Centre(kTowerTop + 0.15f), {tower.Width(), 0.3f, tower.Depth()});
  AddCeilingLights(AddContents(stairs, {NearTheBuilding(), SeenAround(tower, 0, kTowerTop)}),
                   tower.Grown(-1.5f), kTowerTop, 2, 1);
}

}  // namespace

void AddStairwell(Object& building, CampusFittings& fittings) {
  Object& stairs = building.AddChild("Stairwell");
  AddWalls(stairs);
  AddLowerFlight(stairs);
  AddUpperFlight(stairs);
  AddLanding(stairs, {kWest, kSouth, kEast, kFlightSouth}, plan::kStorey, kLandingDepth);
  AddLanding(stairs, {kWest, kFlightNorth, kEast, plan::kMainBuilding.north - kOuterWall}, kTopLanding, 0.4f);
  AddSplit(stairs);
  AddRails(stairs);
  AddTower(stairs, fittings);
  AddPicture(stairs, {{kEast, 0, -2}, -90}, Picture::kPoster, {0.7f, 0.9f}, 1.6f);
}

}  // namespace content::campus
