// The main building's outside: its two storeys of walls, the roof over the classroom's end, the entrance's
// canopy, the crest and the clock. The rooms are in files of their own.
#include "content/campus/Doors.h"
#include "content/campus/Furniture.h"
#include "content/campus/Rooms.h"
#include "engine/physics/Collider.h"

namespace content {
namespace campus {
namespace {

using namespace palette;
using Kind = Opening::Kind;

constexpr float kStorey = plan::kStorey;
constexpr float kSouth = plan::kMainBuilding.south + kOuterWall / 2;
constexpr float kNorth = plan::kMainBuilding.north - kOuterWall / 2;
constexpr float kWest = plan::kMainBuilding.west + kOuterWall / 2;
constexpr float kEast = plan::kMainBuilding.east - kOuterWall / 2;
// Where the classroom's end and the rooftop meet: the stair tower.
constexpr float kTowerWest = plan::kStairwell.west;
constexpr float kRidge = plan::kRoofLevel + 2.8f;
constexpr float kEaves = 0.6f;

// Along the south face, metres from its west end.
constexpr float AlongSouth(float x) { return x - plan::kMainBuilding.west; }
// Along the north face, metres from its east end.
constexpr float AlongNorth(float x) { return plan::kMainBuilding.east - x; }

std::vector<Band> Outside(bool ground) {
  std::vector<Band> bands{{3.92f, 4.2f, kFacadeBand, -1, 0.04f}};
  if (ground) {
    bands.push_back({0, 0.45f, kConcrete, -1, 0.03f});
  } else {
    bands = {{0, 0.14f, kFacadeBand, -1, 0.04f}, {3.95f, 4.2f, kSnow, -1, 0.06f}};
  }
  return bands;
}

std::vector<Opening> Join(std::vector<std::vector<Opening>> parts) {
  std::vector<Opening> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The same windows on the upper storey, with their blinds down.
std::vector<Opening> Blinded(const std::vector<Opening>& windows) {
  std::vector<Opening> blinds = windows;
  for (Opening& window : blinds) window.kind = Kind::kBlind;
  return blinds;
}

// One long face, both storeys, from `from` to `to` along the wall at `z`: the rooms' bands run inside the
// ground floor's wall, and the storey above stands on it.
void AddFace(Object& building, float from, float to, float z, std::vector<Opening> ground,
             std::vector<Opening> upper) {
  Wall wall{.start = {from, 0, z},
            .end = {to, 0, z},
            .height = kStorey,
            .thickness = kOuterWall,
            .color = kFacade,
            .outside = -1,
            .openings = std::move(ground),
            .bands = Outside(true)};
  for (const Band& band : RoomBands(1)) wall.bands.push_back(band);
  AddWall(building, wall);
  AddWall(building, {.start = {from, kStorey, z},
                     .end = {to, kStorey, z},
                     .height = kStorey,
                     .thickness = kOuterWall,
                     .color = kFacade,
                     .outside = -1,
                     .openings = std::move(upper),
                     .bands = Outside(false)});
}

void AddSouthFace(Object& building) {
  const std::vector<Opening> classroom = Row(AlongSouth(-31.6f), AlongSouth(-16.4f), 5, 2.4f, 0.85f, 2.85f);
  const std::vector<Opening> library = Row(AlongSouth(2.4f), AlongSouth(15.6f), 5, 2.2f, 0.85f, 2.85f);
  const float door = AlongSouth(plan::kAxis);
  constexpr float kLeaf = SlidingDoor::kTravel;
  std::vector<Opening> upper = Blinded(Join({classroom, library}));
  upper.push_back({AlongSouth(-14.6f), AlongSouth(-11.4f), 0.8f, 2.8f});
  upper.push_back({AlongSouth(-9.6f), AlongSouth(-7.4f), 0.9f, 2.9f, Kind::kBlind});
  upper.push_back({AlongSouth(-0.6f), AlongSouth(1.6f), 0.9f, 2.9f, Kind::kBlind});
  AddFace(building, plan::kMainBuilding.west, plan::kMainBuilding.east, kSouth,
          Join({classroom,
                library,
                {{AlongSouth(-12.6f), AlongSouth(-10.6f), 0.85f, 2.85f},
                 {AlongSouth(-9.6f), AlongSouth(-7.6f), 2.3f, 3.2f},
                 {AlongSouth(-0.4f), AlongSouth(1.6f), 2.3f, 3.2f},
                 {door - kLeaf, door + kLeaf, 0, 2.5f, Kind::kGap}}}),
          upper);
}

void AddNorthFace(Object& building) {
  const std::vector<Opening> east = Row(AlongNorth(15.5f), AlongNorth(0), 4, 2.0f, 0.9f, 2.7f);
  const std::vector<Opening> west = Row(AlongNorth(-6.5f), AlongNorth(-32), 7, 2.0f, 0.9f, 2.7f);
  const float door = AlongNorth(plan::kAxis);
  constexpr float kLeaf = SlidingDoor::kTravel;
  AddFace(building, plan::kMainBuilding.east, plan::kMainBuilding.west, kNorth,
          Join({east, west, {{door - kLeaf, door + kLeaf, 0, 2.5f, Kind::kGap}}}),
          Blinded(Join({east, west})));
}

// The two ends. Each has a door out of the corridor.
void AddEnds(Object& building) {
  constexpr float kCorridorDoor = 6;
  const float inset = kOuterWall / 2;
  const auto face = [&](float x, bool west, float storey, std::vector<Opening> openings) {
    const Vec3 south{x, storey, plan::kMainBuilding.south + inset},
        north{x, storey, plan::kMainBuilding.north - inset};
    Wall wall{.start = west ? north : south,
              .end = west ? south : north,
              .height = kStorey,
              .thickness = kOuterWall,
              .color = kFacade,
              .outside = -1,
              .openings = std::move(openings),
              .bands = Outside(storey == 0)};
    if (storey == 0) {
      for (const Band& band : RoomBands(1)) wall.bands.push_back(band);
    }
    AddWall(building, wall);
  };
  // Metres along each face from its start: the west face runs south, the east face north.
  const float westDoor = plan::kMainBuilding.north - kCorridorDoor,
              eastDoor = kCorridorDoor - plan::kMainBuilding.south;
  const Opening westWay{westDoor - kDoorWidth / 2, westDoor + kDoorWidth / 2, 0, kDoorHeight, Kind::kDoorway};
  const Opening eastWay{eastDoor - kDoorWidth / 2, eastDoor + kDoorWidth / 2, 0, kDoorHeight, Kind::kDoorway};
  face(kWest, true, 0, {westWay});
  face(kWest, true, kStorey,
       {{5.2f, 7.2f, 0.9f, 2.9f, Kind::kBlind}, {9.4f, 11.4f, 0.9f, 2.9f, Kind::kBlind}});
  face(kEast, false, 0, {eastWay, {1, 3, 2.2f, 3.2f}, {8.6f, 10.6f, 2.2f, 3.2f}});
  face(kEast, false, kStorey,
       {{1, 3, 0.9f, 2.9f, Kind::kBlind},
        {6.5f, 8.5f, 0.9f, 2.9f, Kind::kBlind},
        {11.5f, 13.5f, 0.9f, 2.9f, Kind::kBlind}});
}

void AddEndDoors(Object& building, CampusFittings& fittings) {
  constexpr Color kDoor = Rgb(0x8EC3E6);
  fittings.doors.push_back(AddSwingDoor(building, {{kWest, 0, 6}, 90}, kDoorWidth, kDoorHeight, kDoor));
  fittings.doors.push_back(AddSwingDoor(building, {{kEast, 0, 6}, -90}, kDoorWidth, kDoorHeight, kDoor));
}

// The ceiling of the ground floor, which is the first floor's slab, over everything but the stairwell.
void AddCeiling(Object& building) {
  const Area west{kInside.west, kInside.south, plan::kStairwell.west, kInside.north};
  const Area east{plan::kStairwell.east, kInside.south, kInside.east, kInside.north};
  const Area underTower{plan::kStairwell.west, plan::kStairwell.north, plan::kStairwell.east, kInside.north};
  AddOverhead(building, "Ceiling", [=](MeshBuilder& mesh) {
    mesh.Paint(kSnow).Glow(kIndoorGlow);
    for (const Area& area : {west, east, underTower}) {
      const auto flipped = mesh.At(Vec3{0, 2 * kCeiling, 0}, kNoRotation, {1, -1, 1});
      mesh.Floor(area.Centre(kCeiling), {area.Width(), area.Depth()});
    }
  });
  for (const Area& area : {west, east, underTower}) {
    AddSolid(building, area.Centre(kCeiling + 0.2f), {area.Width(), 0.4f, area.Depth()});
  }
}

// A gabled roof of blue tiles over the classroom's end, with the ridge along x.
void AddRoof(Object& building) {
  const float west = plan::kMainBuilding.west - kEaves, east = kTowerWest;
  const float south = plan::kMainBuilding.south - kEaves, north = plan::kMainBuilding.north + kEaves;
  const float rise = (kRidge - plan::kRoofLevel) / (plan::kMainBuilding.Depth() / 2);
  const float eaves = plan::kRoofLevel - rise * kEaves;
  const float middle = plan::kMainBuilding.Centre().z;
  AddOverhead(
      building, "Roof",
      [=](MeshBuilder& mesh) {
        mesh.Quad({west, eaves, south}, {west, kRidge, middle}, {east, kRidge, middle}, {east, eaves, south});
        mesh.Quad({east, eaves, north}, {east, kRidge, middle}, {west, kRidge, middle}, {west, eaves, north});
      },
      SurfaceMaterial(Surface::kRoofTiles));
  AddOverhead(building, "RoofTrim", [=](MeshBuilder& mesh) {
    // The boards along the eaves and the verge, the ridge's cap and the underside.
    mesh.Paint(kSnow);
    for (const float z : {south, north})
      mesh.Box({(west + east) / 2, eaves - 0.08f, z}, {east - west, 0.16f, 0.06f});
    mesh.Rod({west, eaves - 0.05f, south}, {west, kRidge - 0.05f, middle}, 0.06f, 4);
    mesh.Rod({west, eaves - 0.05f, north}, {west, kRidge - 0.05f, middle}, 0.06f, 4);
    mesh.Paint(Shaded(kRoof, 0.8f))
        .Box({(west + east) / 2, kRidge + 0.04f, middle}, {east - west, 0.12f, 0.22f});
    mesh.Paint(Shaded(kPlaster, 0.92f));
    mesh.Quad({west, eaves - 0.01f, south}, {east, eaves - 0.01f, south}, {east, kRidge - 0.01f, middle},
              {west, kRidge - 0.01f, middle});
    mesh.Quad({west, kRidge - 0.01f, middle}, {east, kRidge - 0.01f, middle}, {east, eaves - 0.01f, north},
              {west, eaves - 0.01f, north});
    // The gable's face, with a round vent.
    mesh.Paint(kFacade).Triangle({plan::kMainBuilding.west, plan::kRoofLevel, plan::kMainBuilding.north},
                                 {plan::kMainBuilding.west, kRidge - 0.05f, middle},
                                 {plan::kMainBuilding.west, plan::kRoofLevel, plan::kMainBuilding.south});
    const auto vent =
        mesh.At({plan::kMainBuilding.west - 0.02f, plan::kRoofLevel + 1.1f, middle}, Euler(0, 0, 90));
    mesh.Paint(kFacadeBand).Cylinder(Vec3{0}, 0.45f, 0.04f, 12);
  });
}

// Over the main doors: a canopy on two posts, the crest, and the big clock on the upper storey.
void AddEntrance(Object& building, CampusFittings& fittings) {
  constexpr float kHeight = 3.0f, kReach = 2.6f, kHalfWidth = 2.8f;
  const float front = plan::kMainBuilding.south - kReach;
  AddScenery(building, "Canopy", [=](MeshBuilder& mesh) {
    mesh.Paint(kSnow).Box({plan::kAxis, kHeight + 0.15f, front + kReach / 2}, {2 * kHalfWidth, 0.3f, kReach});
    mesh.Paint(kFacadeBand)
        .Box({plan::kAxis, kHeight + 0.15f, front - 0.02f}, {2 * kHalfWidth + 0.04f, 0.18f, 0.04f});
    mesh.Paint(kSteel);
    for (const float side : {-1.f, 1.f})
      mesh.Cylinder({plan::kAxis + side * (kHalfWidth - 0.3f), 0, front + 0.3f}, 0.09f, kHeight, 8);
    mesh.Paint(kLampLight)
        .Glow(0.8f)
        .Box({plan::kAxis, kHeight - 0.01f, front + kReach / 2}, {1.2f, 0.02f, 0.3f}, side::kBottom);
    mesh.Glow(0);
  });
  AddScenery(
      building, "Crest",
      [=](MeshBuilder& mesh) {
        const auto facing = mesh.At({plan::kAxis, 0, plan::kMainBuilding.south - 0.07f}, kNoRotation);
        mesh.Paint(kWhite);
        DrawPicture(mesh, Picture::kCrest, {0, kStorey + 0.75f, 0}, {0.8f, 0.8f});
      },
      PictureMaterial());
  for (const float side : {-1.f, 1.f}) {
    AddSolid(building, {plan::kAxis + side * (kHalfWidth - 0.3f), kHeight / 2, front + 0.3f},
             {0.2f, kHeight, 0.2f});
  }
  AddSolid(building, {plan::kAxis, kHeight + 0.15f, front + kReach / 2}, {2 * kHalfWidth, 0.3f, kReach});
  fittings.slidingDoors.push_back(AddSlidingDoor(building, {{plan::kAxis, 0, kSouth}, 0}, 2.5f));
  fittings.slidingDoors.push_back(AddSlidingDoor(building, {{plan::kAxis, 0, kNorth}, 180}, 2.5f));
  // The clock faces the front yard, which is -z.
  fittings.hourHands.push_back(AddWallClock(
      building, {{plan::kAxis, 0, plan::kMainBuilding.south - 0.01f}, 180}, kStorey + 2.2f, 0.75f));
}

// Strips of white up both long faces between the bays of windows, which give the front its rhythm.
void AddPilasters(Object& building) {
  AddScenery(
      building, "Pilasters",
      [](MeshBuilder& mesh) {
        mesh.Paint(kSnow);
        const float bays[] = {-31.7f, -28.56f, -25.52f, -22.48f, -19.44f, -16.3f, -10.1f,
                              2.1f,   4.86f,   7.5f,    10.14f,  12.78f,  15.7f};
        for (const float x : bays) {
          // Their backs lie against the facade and are not drawn.
          mesh.Box({x, plan::kRoofLevel / 2, plan::kMainBuilding.south - 0.05f},
                   {0.28f, plan::kRoofLevel, 0.1f}, side::kWalls & ~side::kFront);
          mesh.Box({x, plan::kRoofLevel / 2, plan::kMainBuilding.north + 0.05f},
                   {0.28f, plan::kRoofLevel, 0.1f}, side::kWalls & ~side::kBack);
        }
      },
      nullptr, kSkylineDistance);
}

// Pipes down the corners, where the roofs drain.
void AddDownpipes(Object& building) {
  AddScenery(
      building, "Downpipes",
      [](MeshBuilder& mesh) {
        mesh.Paint(kSteel);
        for (const float x : {plan::kMainBuilding.west + 0.2f, -10.4f, plan::kMainBuilding.east - 0.2f}) {
          for (const float z : {plan::kMainBuilding.south - 0.1f, plan::kMainBuilding.north + 0.1f}) {
            mesh.Cylinder({x, 0, z}, 0.06f, plan::kRoofLevel, 6);
          }
        }
      },
      nullptr, kSmallDistance);
}

}  // namespace

std::vector<Band> RoomBands(float face, float height, const Color& walls) {
  return {{kRail + 0.05f, height, walls, face, 0.005f, kIndoorGlow},
          {0, kRail, kWainscot, face, 0.015f, kIndoorGlow / 2},
          {kRail, kRail + 0.05f, kWood, face, 0.03f}};
}

}  // namespace campus

void AddMainBuilding(Scene& scene, CampusFittings& fittings) {
  Object& building = scene.Create("MainBuilding");
  campus::AddSouthFace(building);
  campus::AddNorthFace(building);
  campus::AddEnds(building);
  campus::AddEndDoors(building, fittings);
  campus::AddCeiling(building);
  campus::AddRoof(building);
  campus::AddEntrance(building, fittings);
  campus::AddDownpipes(building);
  campus::AddPilasters(building);
  campus::AddCorridor(building, fittings);
  campus::AddClassroom(building, fittings);
  campus::AddStairwell(building, fittings);
  campus::AddHall(building, fittings);
  campus::AddLibrary(building, fittings);
}

}  // namespace content
