#include "content/city/Apartment.h"

#include "content/campus/Furniture.h"
#include "content/campus/Surfaces.h"
#include "content/city/Buildings.h"
#include "game/Tags.h"

namespace content::city::apartment {
namespace {

using namespace palette;

constexpr float kWall = 0.2f;
constexpr float kHeight = kCeiling - kFloor;
constexpr Area kWindow{0, -1.7f, 0, 1.7f};
constexpr float kSill = kFloor + 0.85f;
constexpr float kLintel = kFloor + 2.25f;
// Degrees of the hour hand about the dial, from twelve: thirty an hour, backward.
constexpr float kSevenOClock = 150;
constexpr float kDoorWidth = 0.95f;
constexpr float kDoorHeight = 2.05f;
constexpr Color kWallpaper = Rgb(0xFFF0F0);
constexpr Color kSkirting = kSnow;
// Where the sea begins below the window, and the houses between.
constexpr float kShore = 46;

// A poster of a sailing boat on a summer sea.
constexpr std::string_view kPoster = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 260">
  <rect width="200" height="260" fill="#FFFAF2"/>
  <rect x="12" y="12" width="176" height="200" fill="#9CD2F5"/>
  <circle cx="140" cy="60" r="26" fill="#FFE483"/>
  <rect x="12" y="140" width="176" height="72" fill="#3C9FD6"/>
  <path d="M12 150 Q56 140 100 150 T188 150" fill="none" stroke="#F2FCFF" stroke-width="4"/>
  <path d="M96 52 V136 L50 136 Z" fill="#FDFBF7"/><path d="M102 62 V136 H140 Z" fill="#FF8FB8"/>
  <path d="M58 142 H146 L134 158 H70 Z" fill="#C93A4E"/>
  <text x="100" y="244" font-family="M PLUS 2" font-weight="800" font-size="24" fill="#E8558A" text-anchor="middle">なつやすみ</text>
</svg>)";

// The walls seen from inside, with an opening for the window.
void DrawWalls(MeshBuilder& walls) {
  const Area& r = kRoom;
  const float y = kFloor + kHeight / 2;
  // Only their faces are drawn: floor and ceiling meet them, and the window's frame covers its sill and
  // lintel.
  constexpr unsigned kFaces = side::kWalls;
  walls.Paint(kWallpaper);
  walls.Box({r.west - kWall / 2, y, 0}, {kWall, kHeight, r.Depth() + 2 * kWall}, kFaces);
  walls.Box({0, y, r.south - kWall / 2}, {r.Width(), kHeight, kWall}, kFaces);
  walls.Box({0, y, r.north + kWall / 2}, {r.Width(), kHeight, kWall}, kFaces);
  const float x = r.east + kWall / 2;
  walls.Box({x, y, (r.south + kWindow.south) / 2}, {kWall, kHeight, kWindow.south - r.south}, kFaces);
  walls.Box({x, y, (r.north + kWindow.north) / 2}, {kWall, kHeight, r.north - kWindow.north}, kFaces);
  // Under and over the window, whose ends lie in the wall beside it.
  constexpr unsigned kInOut = side::kLeft | side::kRight;
  walls.Box({x, (kFloor + kSill) / 2, 0}, {kWall, kSill - kFloor, kWindow.Depth()}, kInOut);
  walls.Box({x, (kLintel + kCeiling) / 2, 0}, {kWall, kCeiling - kLintel, kWindow.Depth()}, kInOut);
  // A white skirting board round the floor, and the ceiling.
  walls.Paint(kSkirting);
  for (const float z : {r.south + 0.01f, r.north - 0.01f})
    walls.Box({0, kFloor + 0.05f, z}, {r.Width(), 0.1f, 0.02f}, side::kNoBottom);
  for (const float wx : {r.west + 0.01f, r.east - 0.01f})
    walls.Box({wx, kFloor + 0.05f, 0}, {0.02f, 0.1f, r.Depth()}, side::kNoBottom);
  walls.Paint(kSnow).Quad({r.west, kCeiling, r.north}, {r.west, kCeiling, r.south},
                          {r.east, kCeiling, r.south}, {r.east, kCeiling, r.north});
}

void DrawWindow(MeshBuilder& frame, MeshBuilder& glass) {
  const float x = kRoom.east + kWall / 2;
  frame.Paint(kSnow);
  frame.Box({x, kSill - 0.03f, 0}, {kWall + 0.12f, 0.06f, kWindow.Depth() + 0.1f});
  // Set a little into the opening, out of the planes of the wall's faces.
  frame.Box({x, kLintel, 0}, {kWall - 0.02f, 0.06f, kWindow.Depth()},
            side::kAll & ~(side::kBack | side::kFront));
  for (const float z : {kWindow.south, 0.f, kWindow.north})
    frame.Box({x, (kSill + kLintel) / 2, z}, {0.08f, kLintel - kSill, 0.06f});
  // Curtains drawn back either side.
  frame.Paint(kBlossom);
  for (const float z : {kWindow.south - 0.25f, kWindow.north + 0.25f}) {
    frame.Box({kRoom.east - 0.08f, (kFloor + 0.4f + kCeiling) / 2, z},
              {0.08f, kCeiling - kFloor - 0.5f, 0.45f});
  }
  frame.Paint(kSteel).Rod({kRoom.east - 0.1f, kCeiling - 0.12f, kRoom.south + 0.2f},
                          {kRoom.east - 0.1f, kCeiling - 0.12f, kRoom.north - 0.2f}, 0.02f);
  // The pane's two faces; its edges lie in the frame.
  glass.Paint(Faded(kGlass, 0.18f))
      .Box({x, (kSill + kLintel) / 2, 0}, {0.02f, kLintel - kSill, kWindow.Depth()},
           side::kLeft | side::kRight);
}

void DrawDoor(MeshBuilder& door) {
  const float x = kRoom.west + 0.01f;
  door.Paint(kSnow).Box({x, kFloor + kDoorHeight / 2, kDoorZ},
                        {0.04f, kDoorHeight + 0.1f, kDoorWidth + 0.14f});
  door.Paint(kWood).Box({x + 0.02f, kFloor + kDoorHeight / 2, kDoorZ}, {0.04f, kDoorHeight, kDoorWidth});
  door.Paint(kGold).Sphere({x + 0.07f, kFloor + 1.0f, kDoorZ - 0.36f}, 0.04f, 6, 4);
  // Her outdoor shoes wait on the step inside the door.
  door.Paint(kConcrete).Box({kRoom.west + 0.45f, kFloor + 0.04f, kDoorZ}, {0.9f, 0.08f, 1.1f},
                            side::kNoBottom & ~side::kLeft);
  door.Paint(kWoodDark);
  for (const float z : {kDoorZ - 0.12f, kDoorZ + 0.12f})
    door.Ellipsoid({kRoom.west + 0.35f, kFloor + 0.12f, z}, {0.13f, 0.05f, 0.05f}, 6, 4);
}

// A bookcase against the south wall, full of books and a few keepsakes.
void DrawBookcase(MeshBuilder& room) {
  constexpr float kWidth = 1.6f, kHigh = 1.8f, kDepth = 0.34f, kX = -1.0f;
  const float back = kRoom.south + 0.02f, middle = back + kDepth / 2;
  room.Paint(kWoodLight);
  for (const float x : {kX - kWidth / 2, kX + kWidth / 2})
    room.Box({x, kFloor + kHigh / 2, middle}, {0.04f, kHigh, kDepth});
  room.Box({kX, kFloor + kHigh / 2, back + 0.01f}, {kWidth, kHigh, 0.02f});
  RandomStream art{kArtSeed + 52};
  constexpr Color kCovers[] = {kSkyBlue, kCoral, kMint, kLavender, kLemon, kRose, kSnow, kNavy};
  for (int shelf = 0; shelf < 4; ++shelf) {
    const float bottom = kFloor + 0.05f + 0.45f * shelf;
    room.Paint(kWoodLight).Box({kX, bottom - 0.02f, middle}, {kWidth, 0.04f, kDepth});
    float x = kX - kWidth / 2 + 0.06f;
    while (x < kX + kWidth / 2 - 0.12f) {
      const float thick = art.Range(0.03f, 0.07f), tall = art.Range(0.22f, 0.34f);
      if (art.Value() < 0.1f) {
        x += 0.14f;
        continue;
      }
      room.Paint(art.Pick(kCovers))
          .Box({x + thick / 2, bottom + tall / 2, middle + 0.02f}, {thick, tall, kDepth - 0.1f});
      x += thick + 0.005f;
    }
  }
  room.Paint(kWoodLight).Box({kX, kFloor + kHigh, middle}, {kWidth + 0.04f, 0.04f, kDepth});
  room.Paint(kPink).Sphere({kX + 0.5f, kFloor + kHigh + 0.12f, middle}, 0.1f, 8, 5);
}

// Her bed against the north wall, a desk under the window, a low table on a round rug, a wardrobe by the
// door.
void DrawFurniture(MeshBuilder& room) {
  const float f = kFloor;
  // The bed.
  room.Paint(kWoodLight).Box({1.6f, f + 0.2f, 2.05f}, {2.1f, 0.4f, 1.05f});
  room.Paint(kSnow).BevelledBox({1.6f, f + 0.5f, 2.05f}, {2.0f, 0.2f, 0.98f}, 0.06f);
  room.Paint(kBlossom).BevelledBox({1.3f, f + 0.63f, 2.05f}, {1.45f, 0.1f, 1.02f}, 0.05f);
  room.Paint(kSnow).BevelledBox({2.4f, f + 0.68f, 2.05f}, {0.36f, 0.14f, 0.62f}, 0.06f);
  room.Paint(kLemon).Sphere({2.3f, f + 0.82f, 1.75f}, 0.13f, 8, 5);
  room.Paint(kInk)
      .Sphere({2.3f - 0.1f, f + 0.86f, 1.69f}, 0.015f, 4, 3)
      .Sphere({2.3f - 0.1f, f + 0.86f, 1.81f}, 0.015f, 4, 3);
  // The desk and its chair, with a lamp and her books.
  room.Paint(kWood).Box({2.75f, f + 0.72f, -0.8f}, {0.65f, 0.05f, 1.3f});
  for (const float z : {-1.4f, -0.2f}) room.Box({2.75f, f + 0.36f, z}, {0.6f, 0.72f, 0.05f});
  room.Paint(kSnow).Cylinder({2.9f, f + 0.745f, -1.2f}, 0.08f, 0.02f, 8);
  room.Paint(kIron).Rod({2.9f, f + 0.76f, -1.2f}, {2.75f, f + 1.15f, -1.1f}, 0.012f);
  room.Paint(kLampLight).Glow(0.6f).Cone({2.72f, f + 1.08f, -1.08f}, 0.1f, 0.05f, 0.12f, 8).Glow(0);
  constexpr Color kCovers[] = {kSkyBlue, kCoral, kMint, kLavender};
  for (int book = 0; book < 4; ++book) {
    room.Paint(kCovers[book]).Box({2.95f, f + 0.86f, -0.5f + 0.07f * book}, {0.2f, 0.24f, 0.05f});
  }
  room.Paint(kCoral).Box({2.6f, f + 0.76f, -0.7f}, {0.28f, 0.03f, 0.22f});
  room.Paint(kSkyBlue).Box({2.15f, f + 0.45f, -0.8f}, {0.45f, 0.05f, 0.45f});
  room.Paint(kIron).Cylinder({2.15f, f, -0.8f}, 0.03f, 0.45f, 6);
  room.Paint(kSkyBlue).Box({1.95f, f + 0.75f, -0.8f}, {0.05f, 0.55f, 0.42f});
  // The rug and the low table, with a cup of tea.
  room.Paint(kBlossomPale).Disc({-0.4f, f + 0.006f, -0.3f}, 1.05f, 20);
  room.Paint(kPink).Disc({-0.4f, f + 0.008f, -0.3f}, 0.85f, 20);
  room.Paint(kWoodLight).BevelledBox({-0.4f, f + 0.32f, -0.3f}, {0.9f, 0.05f, 0.6f}, 0.02f);
  for (const float dx : {-0.38f, 0.38f}) {
    for (const float dz : {-0.24f, 0.24f})
      room.Paint(kWood).Box({-0.4f + dx, f + 0.15f, -0.3f + dz}, {0.05f, 0.3f, 0.05f});
  }
  room.Paint(kSnow).Cylinder({-0.25f, f + 0.345f, -0.25f}, 0.045f, 0.08f, 8);
  room.Paint(kLeafDark).Disc({-0.25f, f + 0.43f, -0.25f}, 0.038f, 8);
  for (const float z : {-0.95f, 0.35f})
    room.Paint(kLavender).BevelledBox({-0.4f, f + 0.05f, z}, {0.45f, 0.1f, 0.45f}, 0.04f);
  // The wardrobe, in the corner by the door.
  room.Paint(kSnow).Box({-2.8f, f + 1.0f, -2.05f}, {0.7f, 2.0f, 1.0f});
  room.Paint(kWoodLight).Box({-2.44f, f + 1.0f, -2.05f}, {0.02f, 1.9f, 0.92f});
  room.Paint(kGold)
      .Box({-2.42f, f + 1.05f, -2.08f}, {0.02f, 0.16f, 0.02f})
      .Box({-2.42f, f + 1.05f, -2.02f}, {0.02f, 0.16f, 0.02f});
  // A mirror, and her uniform's ribbon on a hook beside it.
  room.Paint(kWoodLight).Box({-1.2f, f + 1.3f, kRoom.north - 0.02f}, {0.5f, 1.1f, 0.03f});
  room.Paint(kSkyBlue).Glow(0.3f).Box({-1.2f, f + 1.3f, kRoom.north - 0.04f}, {0.42f, 1.0f, 0.01f}).Glow(0);
  room.Paint(kCrimson).Ellipsoid({-0.75f, f + 1.55f, kRoom.north - 0.05f}, {0.1f, 0.05f, 0.02f}, 6, 4);
  // The ceiling lamp.
  room.Paint(kSnow).Glow(0.7f).Cylinder({0, kCeiling - 0.08f, 0}, 0.35f, 0.07f, 16).Glow(0);
}

// What the window looks out on: the balcony's rail, the roofs of the houses below, and the sea.
void DrawView(MeshBuilder& view) {
  view.Paint(kConcrete).Box({kRoom.east + 0.8f, kFloor - 0.1f, 0}, {1.2f, 0.2f, kRoom.Depth() + 0.4f});
  view.Paint(kSnow).Box({kRoom.east + 1.35f, kFloor + 0.5f, 0}, {0.05f, 1.0f, kRoom.Depth() + 0.4f});
  // The building's face below, up to the balcony's slab.
  const float face = kFloor - 0.2f;
  view.Paint(kCream).Box({kRoom.east + 1.0f, face / 2, 0}, {1.8f, face, kRoom.Depth() + 2});
  view.Paint(kGrass).Floor({20, 0, 0}, {60, 120});
  view.Paint(kAsphalt).Floor({32, 0.01f, 0}, {6, 120});
  RandomStream art{kArtSeed + 51};
  constexpr Color kWalls[] = {kCream, Rgb(0xFBE3E4), Rgb(0xD8F0E2), Rgb(0xE8E0F6), Rgb(0xFFF1C2)};
  constexpr Color kRoofs[] = {Rgb(0x6F8FB4), kIron, Rgb(0xC8705E), Rgb(0x57677E), kTeal};
  for (float x = 10; x < 28; x += 9) {
    for (float z = -40; z < 40; z += 10) {
      const float height = art.Between(1, 2) * kStoreyHeight;
      const auto house = view.At({x + art.Range(-1, 1), 0, z + art.Range(-1.5f, 1.5f)}, art.Range(-8, 8));
      view.Paint(art.Pick(kWalls)).Box({0, height / 2, 0}, {6.5f, height, 7}, side::kWalls);
      view.Paint(art.Pick(kRoofs));
      DrawRoof(view, Roof::kHip, 6.5f, 7, height, 0.4f);
    }
  }
}

// The sea to the haze, with the surf along its edge.
void DrawSea(MeshBuilder& view) {
  const auto point = [&](float x, float z) {
    Vertex vertex;
    vertex.position = {x, -0.3f, z};
    vertex.uv = {x - kShore, 0};
    vertex.color = x - kShore < 6 ? kShallows : kSea;
    return vertex;
  };
  for (const auto& [a, b] : {std::pair{kShore - 2, kShore + 8.f}, std::pair{kShore + 8.f, 1200.f}}) {
    view.AddQuad(view.AddVertex(point(a, -600)), view.AddVertex(point(a, 600)), view.AddVertex(point(b, 600)),
                 view.AddVertex(point(b, -600)));
  }
}

void DrawIslands(MeshBuilder& far) {
  const Color green = Lerp(kLeafDark, kSkyBlue, 0.35f);
  far.Paint(green)
      .Ellipsoid({330, -4, -60}, {60, 30, 90}, 12, 5)
      .Ellipsoid({300, -4, 120}, {45, 26, 60}, 12, 5);
  far.Paint(kSand).Ellipsoid({42, -0.2f, 0}, {6, 0.5f, 120}, 6, 3);
}

}  // namespace

void AddApartment(Scene& scene) {
  Object& room = scene.Create("Apartment");
  campus::AddFloor(room, kRoom, kFloor, campus::Surface::kPlanks, game::tag::kWood);
  MeshBuilder walls, frame, glass, furniture, door, view, sea, far;
  DrawWalls(walls);
  DrawWindow(frame, glass);
  DrawDoor(door);
  DrawFurniture(furniture);
  DrawBookcase(furniture);
  DrawView(view);
  DrawSea(sea);
  DrawIslands(far);
  for (auto* part : {&walls, &frame, &door, &furniture}) AddScenery(scene, "Room", part->Build());
  AddScenery(scene, "WindowGlass", glass.Build(), {}, campus::GlassMaterial());
  AddScenery(scene, "View", view.Build());
  AddScenery(scene, "Sea", sea.Build(), {}, campus::WaterMaterial());
  AddScenery(scene, "Islands", far.Build());
  campus::AddPlant(room, {2.95f, kFloor, 1.05f}, 1.2f);
  // Her clock says seven, as the clock on the screen does: an hour before class.
  const Ref<Object> hourHand = campus::AddWallClock(room, {{kRoom.west, kFloor, -0.7f}, 90}, 2.0f, 0.18f);
  hourHand->SetLocalRotation(Euler(0, 0, kSevenOClock));
  AddSign(scene, "Poster", SignMaterial(std::string{kPoster}, 200, 260),
          {0.9f, kFloor + 1.65f, kRoom.north - 0.02f}, 0, {0.7f, 0.91f});

  // The walls, and what stands on the floor.
  const auto solid = [&scene](const Vec3& centre, const Vec3& size) {
    AddSolid(scene, "RoomSolid", centre, size);
  };
  const float y = kFloor + kHeight / 2;
  solid({kRoom.west - kWall / 2, y, 0}, {kWall, kHeight, kRoom.Depth() + 2 * kWall});
  solid({kRoom.east + kWall / 2, y, 0}, {kWall, kHeight, kRoom.Depth() + 2 * kWall});
  solid({0, y, kRoom.south - kWall / 2}, {kRoom.Width(), kHeight, kWall});
  solid({0, y, kRoom.north + kWall / 2}, {kRoom.Width(), kHeight, kWall});
  solid({0, kCeiling + kWall / 2, 0}, {kRoom.Width(), kWall, kRoom.Depth()});
  solid({1.6f, kFloor + 0.35f, 2.05f}, {2.1f, 0.7f, 1.05f});
  solid({2.75f, kFloor + 0.38f, -0.8f}, {0.65f, 0.76f, 1.3f});
  // The desk's chair, up to the top of its back.
  solid({2.15f, kFloor + 0.52f, -0.8f}, {0.5f, 1.04f, 0.46f});
  // The low table with a cushion either side of it, so that she walks round them instead of through them.
  solid({-0.4f, kFloor + 0.18f, -0.3f}, {0.9f, 0.36f, 1.76f});
  solid({-2.8f, kFloor + 1.0f, -2.05f}, {0.7f, 2.0f, 1.0f});
  solid({-1.0f, kFloor + 0.95f, kRoom.south + 0.19f}, {1.64f, 1.9f, 0.36f});
}

}  // namespace content::city::apartment
