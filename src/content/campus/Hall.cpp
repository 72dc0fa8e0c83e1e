// The entrance hall: the glass doors from the front yard, the rows of shoe lockers, and the two wardrobes
// against the south wall, each with room before it for the camera.
#include "content/campus/Furniture.h"
#include "content/campus/Rooms.h"
#include "content/campus/Spots.h"

namespace content::campus {
namespace {

using namespace palette;

constexpr Area kRoom{plan::kHall.west + kInnerWall / 2, kInside.south, plan::kHall.east - kInnerWall / 2,
                     plan::kHall.north - kInnerWall / 2};
// Steel wardrobes like the two that open, to either side of them.
constexpr float kSpareWardrobes[] = {-9.25f, 1.1f};
// The uniform's wardrobe stands open.
constexpr float kOpenDoor = -110;

void AddWardrobes(Object& hall, CampusFittings& fittings) {
  fittings.outfitLocker = AddWardrobe(hall, "OutfitLocker", spots::kOutfitLocker, 0);
  fittings.uniformLocker = AddWardrobe(hall, "UniformLocker", spots::kUniformLocker, kOpenDoor);
  for (const float x : kSpareWardrobes) AddWardrobe(hall, "Wardrobe", {x, 0, spots::kOutfitLocker.z}, 0);
}

void AddShoeRows(Object& hall) {
  for (const float x : {-8.3f, 0.3f}) AddShoeLockers(hall, {{x, 0, 0.9f}, 90}, 4.2f);
}

// Where shoes are changed: stone by the doors, a step up to the polished tiles, and a stand for umbrellas.
void AddEntry(Object& hall) {
  constexpr float kEntry = kRoom.south + 2.3f;
  AddScenery(
      hall, "Entry",
      [](MeshBuilder& mesh) {
        mesh.Paint(Rgb(0xB9B4AE))
            .Box({plan::kAxis, 0.004f, (kRoom.south + kEntry) / 2}, {7.4f, 0.008f, kEntry - kRoom.south},
                 side::kTop);
        mesh.Paint(kWood).Box({plan::kAxis, 0.012f, kEntry}, {7.4f, 0.024f, 0.08f},
                              side::kTop | side::kFront | side::kBack);
        const Vec3 stand{-6.4f, 0, kRoom.south + 0.35f};
        mesh.Paint(kSteel).Cylinder(stand, 0.2f, 0.55f, 10);
        const Color umbrellas[] = {kPink, kSkyBlue, kLemon, kNavy};
        for (int at = 0; at < 4; ++at) {
          // Each stands a little higher than the last, so that their handles do not meet in one plane.
          const Vec3 top = stand + Vec3{-0.08f + 0.06f * at, 0.9f + 0.02f * at, 0.04f * (at % 2)};
          mesh.Paint(umbrellas[at]).Cone(top - kUp * 0.55f, 0.03f, 0.07f, 0.5f, 6);
          mesh.Paint(kWoodDark).Rod(top, top + Vec3{0.05f, 0.1f, 0}, 0.012f, 4);
        }
      },
      nullptr, kIndoorsDistance);
  // A glass cabinet of trophies on the west wall.
  AddScenery(
      hall, "Trophies",
      [](MeshBuilder& mesh) {
        const Vec3 back{kRoom.west, 0, -5.6f};
        mesh.Paint(kWood).Box(back + Vec3{0.22f, 0.45f, 0}, {0.44f, 0.9f, 1.6f});
        mesh.Paint(kWoodDark).Box(back + Vec3{0.22f, 1.92f, 0}, {0.44f, 0.04f, 1.6f});
        for (int cup = 0; cup < 4; ++cup) {
          const Vec3 at = back + Vec3{0.22f, 0.9f + 0.5f * (cup % 2), -0.55f + 0.36f * cup};
          mesh.Paint(kGold).Lathe(
              at, {{0.05f, 0}, {0.03f, 0.08f}, {0.02f, 0.14f}, {0.08f, 0.2f}, {0.09f, 0.3f}}, 8);
        }
        mesh.Paint(kWood).Box(back + Vec3{0.22f, 1.4f, 0}, {0.4f, 0.03f, 1.56f});
      },
      nullptr, kIndoorsDistance);
  AddScenery(
      hall, "TrophyGlass",
      [](MeshBuilder& mesh) {
        mesh.Paint(Rgb(0xCFEFFA, 0.25f))
            .Box({kRoom.west + 0.44f, 1.4f, -5.6f}, {0.01f, 1.0f, 1.6f}, side::kRight);
      },
      GlassMaterial(), kIndoorsDistance);
  AddSolid(hall, {kRoom.west + 0.22f, 0.97f, -5.6f}, {0.44f, 1.94f, 1.6f});
}

void AddWelcome(Object& hall, CampusFittings& fittings) {
  const float door = kRoom.south;
  fittings.hourHands.push_back(AddWallClock(hall, {{plan::kAxis, 0, door + 0.01f}, 0}, 3.0f, 0.26f));
  AddScenery(
      hall, "Mat",
      [](MeshBuilder& mesh) {
        mesh.Paint(kSlate).Box({plan::kAxis, 0.006f, kRoom.south + 1.1f}, {2.8f, 0.012f, 1.8f});
      },
      nullptr, kIndoorsDistance);
  AddWallBench(hall, {{kRoom.west + 0.2f, 0, -2.3f}, 90}, 1.6f);
  AddPicture(hall, {{kRoom.east, 0, -4.0f}, -90}, Picture::kMap, {1.6f, 1.2f}, 1.6f);
  AddPicture(hall, {{kRoom.west, 0, -2.0f}, 90}, Picture::kCrest, {0.7f, 0.7f}, 1.9f);
  AddPicture(hall, {{kRoom.east, 0, -1.2f}, -90}, Picture::kFlowerPoster, {0.6f, 0.8f}, 1.7f);
  AddPlant(hall, {kRoom.east - 0.4f, 0, -1.8f}, 1.3f);
  AddPlant(hall, {-6.4f, 0, kRoom.south + 0.35f}, 1.0f);
}

}  // namespace

void AddHall(Object& building, CampusFittings& fittings) {
  Object& hall = building.AddChild("Hall");
  AddFloor(hall, kRoom, 0, Surface::kHallTiles);
  Object& contents = AddContents(hall, {NearTheBuilding()});
  AddWardrobes(contents, fittings);
  AddShoeRows(contents);
  AddWelcome(contents, fittings);
  AddEntry(contents);
  AddCeilingLights(contents, kRoom, kCeiling, 3, 3);
}

}  // namespace content::campus
