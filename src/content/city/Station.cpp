// The little terminus at the north end of the street: its building, the stairs up to the platform, the
// platform under its canopy, the track with its wires, and the two-car train that waits there.
#include <cmath>

#include "content/Palette.h"
#include "content/city/Buildings.h"
#include "content/city/City.h"
#include "game/Tags.h"

namespace content::city {
namespace {

// Negated as the lower height of the platform, the stairs and the track bed, so that these solids
// reach a metre below zero.
constexpr float kSlab = 1;
// The top of step n is kKerb + 0.18 * (n + 1), so five steps climb 0.9 in all. kPlatformLevel is
// not worked out from these two, so changing either means checking that the last step still meets
// the platform.
constexpr float kRise = 0.18f;
constexpr int kSteps = 5;
constexpr float kRailingHeight = 1.1f;
constexpr float kCanopyHeight = 3.5f;
// Set by hand in world space, not taken from kPlatform. The posts, benches, timetable and name
// boards are all placed from it, so they move together, but not with the platform.
constexpr float kCanopyZ = 64.6f;
// The track bed, the car's floor and its roof.
constexpr float kBallastTop = 0.32f;
constexpr float kCarFloor = 1.1f;
constexpr float kCarRoof = 3.95f;
constexpr float kCarWidth = 2.8f;
// Cars are laid out from kTrainWest by the same kCarLength, so the solid that uses this ends where
// the last car does.
constexpr float kTrainEast = kTrainWest + kCarCount * kCarLength;
constexpr float kDoorWidth = 1.3f;
// With kDoorWidth this gives 1.3 by 1.95, the same 2:3 shape as the 130 by 195 doorway picture.
// Changing one alone stretches the picture.
constexpr float kDoorHeight = 1.95f;
// The pantograph is measured down from here: its bar is 0.04 thick and centred 0.02 lower, so its
// top just touches the wire.
constexpr float kWireHeight = 5.4f;

constexpr Color kLivery = Rgb(0xF4F1EA);
constexpr Color kStripe = palette::kTeal;
constexpr Color kStripeLow = palette::kPink;

// Solids and drawn shapes are made separately from the same constants. The stairs are worked out
// twice, once for each, so a change to one loop has to be repeated in the other.
void AddPlatform(Scene& scene) {
  AddBlock(scene, "Platform", kPlatform, -kSlab, kPlatformLevel);
  for (int step = 0; step < kSteps; ++step) {
    const float top = kKerb + kRise * static_cast<float>(step + 1);
    // The product is a float before it is divided, so step 2 starts 0.4 of the way up the flight.
    // Dividing step by kSteps first, as whole numbers, would give zero for each step.
    const float south = kStairs.south + kStairs.Depth() * static_cast<float>(step) / kSteps;
    // Each block runs on to the north end of the stairs, not just under its own tread, so the
    // higher ones rise out of the lower and leave no gap beneath.
    AddBlock(scene, "Stair", {kStairs.west, south, kStairs.east, kStairs.north}, -kSlab, top);
  }
  campus::AddFloor(scene.Create("PlatformFloor"), kPlatform, kPlatformLevel, Surface::kPaving);

  // In the first box below, the centre and height are chosen together so that the face spans from
  // -0.5 up to exactly kPlatformLevel.
  MeshBuilder platform;
  // Its face toward the plaza, and its edge toward the train, with the white line and the yellow strip.
  platform.Paint(palette::kConcrete)
      .Box({(kPlatform.west + kPlatform.east) / 2, (kPlatformLevel - 0.5f) / 2, kPlatform.south},
           {kPlatform.Width(), kPlatformLevel + 0.5f, 0.04f}, side::kBack);
  platform.Box({(kPlatform.west + kPlatform.east) / 2, kPlatformLevel / 2, kPlatform.north - 0.1f},
               {kPlatform.Width(), kPlatformLevel + 0.2f, 0.2f}, side::kFront | side::kTop);
  // The painted lines lie 0.006 above the paving, since at the same height the two surfaces would
  // flicker through each other. This one covers 0.19 to 0.31 from the edge, and the yellow one
  // 0.75 to 1.05.
  platform.Paint(palette::kSnow)
      .Floor({(kPlatform.west + kPlatform.east) / 2, kPlatformLevel + 0.006f, kPlatform.north - 0.25f},
             {kPlatform.Width(), 0.12f});
  platform.Paint(palette::kLemon)
      .Floor({(kPlatform.west + kPlatform.east) / 2, kPlatformLevel + 0.006f, kPlatform.north - 0.9f},
             {kPlatform.Width(), 0.3f});
  for (int step = 0; step < kSteps; ++step) {
    const float top = kKerb + kRise * static_cast<float>(step + 1);
    const float south = kStairs.south + kStairs.Depth() * static_cast<float>(step) / kSteps;
    const float depth = kStairs.Depth() / kSteps;
    // Alternate treads are slightly darker, so that the steps can be told apart. They are drawn
    // centred on x = 0, which matches the solid blocks only while kStairs is centred there too.
    platform.Paint(step % 2 ? palette::kPaving : palette::Shaded(palette::kPaving, 0.95f))
        .Box({0, top - kRise / 2, south + depth / 2}, {kStairs.Width(), kRise, depth},
             side::kTop | side::kBack);
    platform.Paint(palette::kLemon)
        .Box({0, top + 0.003f, south + 0.04f}, {kStairs.Width(), 0.006f, 0.06f}, side::kTop);
  }
  // Handrails up the stairs, and the railing along the top of the plaza's side.
  platform.Paint(palette::kSteel);
  for (const float x : {kStairs.west + 0.05f, kStairs.east - 0.05f}) {
    // The rail starts and ends 0.9 above the floor, the height of the posts, so that it meets
    // their tops at both ends.
    platform.Rod({x, kKerb + 0.9f, kStairs.south}, {x, kPlatformLevel + 0.9f, kStairs.north}, 0.03f);
    platform.Cylinder({x, kKerb, kStairs.south}, 0.03f, 0.9f, 6)
        .Cylinder({x, kPlatformLevel, kStairs.north}, 0.03f, 0.9f, 6);
  }
  // Draws along x in whatever frame and paint the builder has at the time, and expects from to be
  // less than to. Posts stand every 1.5 from the start. The extra 0.01 keeps the last one when the
  // length is a whole number of gaps: 0 to 3 gives posts at 0, 1.5 and 3 despite rounding.
  const auto railing = [&platform](float from, float to, float z) {
    platform.Rod({from, kPlatformLevel + kRailingHeight, z}, {to, kPlatformLevel + kRailingHeight, z},
                 0.035f);
    platform.Rod({from, kPlatformLevel + 0.5f, z}, {to, kPlatformLevel + 0.5f, z}, 0.02f);
    for (float x = from; x <= to + 0.01f; x += 1.5f)
      platform.Cylinder({x, kPlatformLevel, z}, 0.03f, kRailingHeight, 6);
  };
  // The two runs stop 0.1 short of the stairs on either side, which leaves the way up open.
  railing(kPlatform.west + 0.1f, kStairs.west - 0.1f, kPlatform.south + 0.1f);
  railing(kStairs.east + 0.1f, kSeawall - 0.1f, kPlatform.south + 0.1f);
  {
    // The variable is there only to hold the turned frame until the closing brace. The quarter
    // turn makes a railing drawn along x run along z, and the origin is mid-side, hence the plus
    // and minus half depth. Height stays 0 because the railing adds the platform's level itself.
    const auto end = platform.At({kSeawall - 0.1f, 0, kPlatform.Centre().z}, 90);
    railing(-kPlatform.Depth() / 2, kPlatform.Depth() / 2, 0);
  }
  {
    const auto end = platform.At({kPlatform.west + 0.1f, 0, kPlatform.Centre().z}, 90);
    railing(-kPlatform.Depth() / 2, kPlatform.Depth() / 2, 0);
  }
  AddScenery(scene, "PlatformEdges", platform.Build());

  // The barrier layer stops her but not the camera, unlike the station boards, which leave the
  // layer at its default.
  const auto barrier = [&](const Vec3& centre, const Vec3& size) {
    AddSolid(scene, "PlatformRailing", centre, size, game::layer::kBarrier);
  };
  // Centred a metre up and 2 high, the barriers run from the platform's floor to well above the
  // 1.1 railing that is drawn.
  const float railingY = kPlatformLevel + 1;
  barrier({(kPlatform.west + kStairs.west) / 2, railingY, kPlatform.south + 0.1f},
          {kStairs.west - kPlatform.west, 2, 0.2f});
  barrier({(kStairs.east + kSeawall) / 2, railingY, kPlatform.south + 0.1f},
          {kSeawall - kStairs.east, 2, 0.2f});
  barrier({kSeawall - 0.1f, railingY, kPlatform.Centre().z}, {0.2f, 2, kPlatform.Depth()});
  barrier({kPlatform.west + 0.1f, railingY, kPlatform.Centre().z}, {0.2f, 2, kPlatform.Depth()});
  // Nobody steps down onto the track.
  barrier({kPlatform.Centre().x, railingY, kPlatform.north + 0.05f}, {kPlatform.Width(), 2, 0.1f});
  for (const float x : {kStairs.west, kStairs.east}) {
    // One upright box covers the whole sloping rail. With a climb of 0.9 it spans from the kerb to
    // a metre above the platform.
    AddSolid(scene, "Handrail", {x, (kKerb + kPlatformLevel) / 2 + 0.5f, kStairs.Centre().z},
             {0.1f, 1.9f, kStairs.Depth()}, game::layer::kBarrier);
  }
}

// The canopy on its posts, with benches, the timetable and the board that names the station.
void AddCanopy(Scene& scene, Hour hour) {
  MeshBuilder canopy;
  const float west = kPlatform.west + 3, east = kSeawall - 2;
  canopy.Paint(palette::kSnow);
  // Posts stand every 6 metres. The 0.1 of slack keeps a post that falls on the east end from
  // being lost to rounding.
  for (float x = west; x <= east + 0.1f; x += 6) {
    canopy.Cylinder({x, kPlatformLevel, kCanopyZ}, 0.11f, kCanopyHeight, 8);
    canopy.Rod({x, kPlatformLevel + kCanopyHeight - 0.6f, kCanopyZ},
               {x, kPlatformLevel + kCanopyHeight, kCanopyZ - 1.8f}, 0.06f);
    canopy.Rod({x, kPlatformLevel + kCanopyHeight - 0.6f, kCanopyZ},
               {x, kPlatformLevel + kCanopyHeight, kCanopyZ + 1.8f}, 0.06f);
    AddSolid(scene, "CanopyPost", {x, kPlatformLevel + 1, kCanopyZ}, {0.3f, 2, 0.3f}, game::layer::kBarrier);
  }
  // The roof reaches 1.25 past the end marks, and 2.1 to either side against the braces' 1.8. Its
  // underside is 0.02 below kCanopyHeight, so the post tops sink into it and show no gap.
  canopy.Paint(palette::kTeal)
      .BevelledBox({(west + east) / 2, kPlatformLevel + kCanopyHeight + 0.05f, kCanopyZ},
                   {east - west + 2.5f, 0.14f, 4.2f}, 0.04f);
  canopy.Paint(palette::kSnow).Glow(hour.evening ? 1.0f : 0.4f);
  // Starting 3 metres in with the posts' spacing of 6 puts each lamp midway between two posts.
  for (float x = west + 3; x < east; x += 6) {
    // The top of the lamp is buried in the roof, so only its underside and walls are drawn.
    canopy.Box({x, kPlatformLevel + kCanopyHeight - 0.04f, kCanopyZ}, {2.2f, 0.05f, 0.2f},
               side::kBottom | side::kWalls);
  }
  // Glow stays set on the builder until changed, so without this the timetable would shine like
  // the lamps.
  canopy.Glow(0);
  Object& benches = scene.Create("PlatformBenches");
  for (const float x : {-17.f, -11.f, 4.f})
    campus::AddBench(benches, {{x, kPlatformLevel, kCanopyZ - 0.9f}, 180});
  // The timetable.
  canopy.Paint(palette::kIron)
      .Cylinder({-9.5f, kPlatformLevel, kCanopyZ - 1.5f}, 0.04f, 1.3f, 6)
      .Cylinder({-8.3f, kPlatformLevel, kCanopyZ - 1.5f}, 0.04f, 1.3f, 6);
  canopy.Paint(palette::kSnow).Box({-8.9f, kPlatformLevel + 1.6f, kCanopyZ - 1.5f}, {1.5f, 0.9f, 0.05f});
  // Six lines of print step down by 0.11, from 1.9 to 1.35 above the platform. They are set
  // forward so that their backs rest on the board's front face at 0.025 from its middle.
  for (int row = 0; row < 6; ++row) {
    canopy.Paint(row % 2 ? palette::kNavy : palette::kSlate)
        .Box({-8.9f, kPlatformLevel + 1.9f - 0.11f * row, kCanopyZ - 1.53f}, {1.3f, 0.04f, 0.01f});
  }
  AddScenery(scene, "Canopy", canopy.Build());
  AddSolid(scene, "Timetable", {-8.9f, kPlatformLevel + 1, kCanopyZ - 1.5f}, {1.6f, 2, 0.2f});

  const std::string board =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 200">
  <rect width="600" height="200" rx="10" fill="#FDFBF7" stroke="#474C63" stroke-width="6"/>
  <rect y="128" width="600" height="26" fill="#4FB0B2"/>
  <text x="300" y="96" font-family="M PLUS 2" font-weight="800" font-size="84" fill="#2A2438" text-anchor="middle">うみかぜ</text>
  <text x="300" y="188" font-family="M PLUS 2" font-weight="700" font-size="30" fill="#2A2438" text-anchor="middle" letter-spacing="10">UMIKAZE</text>
  <text x="40" y="148" font-family="M PLUS 2" font-weight="700" font-size="20" fill="#FDFBF7">◀ やまて</text>
  <text x="560" y="148" font-family="M PLUS 2" font-weight="700" font-size="20" fill="#FDFBF7" text-anchor="end">終点</text>
</svg>)";
  // Made once and shared by all four faces, two on each board.
  const MaterialPtr picture = SignMaterial(board, 600, 200);
  for (const float x : {-14.f, 2.5f}) {
    MeshBuilder legs;
    legs.Paint(palette::kIron)
        .Cylinder({x - 1.1f, kPlatformLevel, kCanopyZ + 1.4f}, 0.05f, 2.4f, 6)
        .Cylinder({x + 1.1f, kPlatformLevel, kCanopyZ + 1.4f}, 0.05f, 2.4f, 6);
    AddScenery(scene, "StationBoardLegs", legs.Build());
    // The two faces stand 0.06 apart and are turned opposite ways, so that the name reads from the
    // platform and from the train.
    AddSign(scene, "StationBoard", picture, {x, kPlatformLevel + 2.05f, kCanopyZ + 1.37f}, 0, {2.6f, 0.87f});
    AddSign(scene, "StationBoard", picture, {x, kPlatformLevel + 2.05f, kCanopyZ + 1.43f}, 180,
            {2.6f, 0.87f});
    // Solid to the camera as well, which would otherwise look at her through the board.
    AddSolid(scene, "StationBoard", {x, kPlatformLevel + 1.2f, kCanopyZ + 1.4f}, {2.5f, 2.4f, 0.2f});
  }
}

// The ticket office on the plaza, the station's face to the town.
void AddStationBuilding(Scene& scene, Hour hour) {
  const HouseStyle style{.width = 9.5f,
                         .depth = 8,
                         .storeys = 1,
                         .wall = palette::kSnow,
                         .roof = palette::kTeal,
                         .roofKind = Roof::kGableEnd,
                         .siding = false,
                         .doorAt = 0,
                         .door = palette::kGlass};
  // The quarter turn lays the 9.5 width along z. The sign below repeats this place and angle by
  // hand, so moving the building means moving both.
  AddHouse(scene, "StationBuilding", style, {{-7, kKerb, 56.6f}, -90}, hour.evening);
  const std::string sign =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 500 110">
  <rect x="3" y="3" width="494" height="104" rx="16" fill="#34406E"/>
  <text x="250" y="62" font-family="M PLUS 2" font-weight="800" font-size="52" fill="#FDFBF7" text-anchor="middle">うみかぜ駅</text>
  <text x="250" y="96" font-family="M PLUS 2" font-weight="700" font-size="24" fill="#A5E3C6" text-anchor="middle" letter-spacing="6">UMIKAZE STATION</text>
</svg>)";
  AddSign(scene, "StationSign", SignMaterial(sign, 500, 110), {-7.08f, kKerb + 2.95f, 56.6f}, -90,
          {4.4f, 0.97f});
}

// Metres between a door and the panes and seam laid over it, for the depth buffer to tell them apart.
constexpr float kLayer = 0.004f;

// Adds one car to a mesh shared by the whole train. Both west and openDoor are world x. The solid
// and the picture in the open doorway are not made here but in AddTrain.
void DrawCar(MeshBuilder& car, float west, bool cab, float openDoor) {
  const float east = west + kCarLength, middle = (west + east) / 2;
  const float z0 = kTrackZ - kCarWidth / 2, z1 = kTrackZ + kCarWidth / 2;
  const float height = kCarRoof - kCarFloor;
  // The body is 0.3 shorter than the car's length, which leaves 0.15 free at each end and so a gap
  // of 0.3 between cars.
  car.Paint(kLivery).BevelledBox({middle, (kCarFloor + kCarRoof) / 2, kTrackZ},
                                 {kCarLength - 0.3f, height, kCarWidth}, 0.18f);
  car.Paint(palette::kSteel)
      .Box({middle, kCarRoof + 0.12f, kTrackZ}, {kCarLength - 1.2f, 0.25f, kCarWidth - 0.8f});
  // The stripes along each side, under the windows and along the skirt.
  for (const float z : {z0 - 0.005f, z1 + 0.005f}) {
    const float face = z < kTrackZ ? -1.f : 1.f;
    // The far side is turned half round, so that local -z points outward on both. The small
    // negative offsets below then layer the stripes and windows outward on either side.
    const auto side = car.At({middle, 0, z}, face < 0 ? 0.f : 180.f);
    car.Paint(kStripe).Panel({0, kCarFloor + 0.95f, 0}, {kCarLength - 0.4f, 0.22f});
    car.Paint(kStripeLow).Panel({0, kCarFloor + 0.3f, -0.001f}, {kCarLength - 0.4f, 0.12f});
    for (int window = 0; window < 6; ++window) {
      // Window centres fall at 3.05, 5.95 and so on to 17.55 from the car's end. This spacing is
      // fixed, while the doors are placed by fractions of kCarLength, so a new length shifts one
      // against the other.
      const float x = -kCarLength / 2 + 1.6f + 2.9f * window;
      car.Paint(palette::kGlass)
          .Glow(0.25f)
          .Panel({x + 1.45f, kCarFloor + 1.6f, -0.002f}, {1.6f, 0.85f})
          .Glow(0);
    }
  }
  // Three pairs of doors on the platform's side. One stands open.
  for (int door = 0; door < 3; ++door) {
    const float x = west + kCarLength * (0.18f + 0.32f * door);
    // Compared in world x, so the same openDoor can be given to each car and only a door within a
    // metre of it opens. The picture is laid at exactly kBoardingDoorX, so that constant has to
    // agree with a door's place here.
    const bool open = std::abs(x - openDoor) < 1;
    // At 0.01 out from the side, the doors cover the stripes at 0.005 and the windows at 0.007,
    // which run on behind them. The height has to match that of the picture in AddTrain.
    const Vec3 centre{x, kCarFloor + kDoorHeight / 2 + 0.05f, z0 - 0.01f};
    if (open) {
      // The doorway itself is a picture of the car's inside; here only its frame and the step.
      car.Paint(palette::kSteel)
          .Box(centre + Vec3{0, kDoorHeight / 2 + 0.04f, -0.01f}, {kDoorWidth + 0.16f, 0.08f, 0.04f});
      // Each jamb is centred 0.04 outside the opening and is 0.08 wide, so its inner edge meets
      // the doorway exactly, and the lintel above spans both.
      for (const float side : {-1.f, 1.f}) {
        car.Box(centre + Vec3{side * (kDoorWidth / 2 + 0.04f), 0, -0.01f}, {0.08f, kDoorHeight, 0.04f});
      }
      car.Paint(palette::kLemon).Box({x, kCarFloor + 0.06f, z0 - 0.05f}, {kDoorWidth, 0.04f, 0.1f});
    } else {
      car.Paint(palette::kSteel).Panel(centre, {kDoorWidth, kDoorHeight});
      car.Paint(palette::kGlass)
          .Glow(0.25f)
          .Panel(centre + Vec3{-0.33f, 0.35f, -kLayer}, {0.45f, 0.75f})
          .Panel(centre + Vec3{0.33f, 0.35f, -kLayer}, {0.45f, 0.75f})
          .Glow(0);
      // Two layers out, ahead of the panes at one, so the seam is never level with them or the
      // door.
      car.Paint(palette::kIron).Panel(centre + Vec3{0, 0, -2 * kLayer}, {0.03f, kDoorHeight});
    }
  }
  // Wheels, bogies and the pantograph.
  car.Paint(palette::kIron);
  for (const float x : {west + 2.8f, east - 2.8f}) {
    // The top of the box goes 0.05 into the car's floor, so that no daylight shows between them.
    car.Box({x, (kBallastTop + kCarFloor) / 2 + 0.1f, kTrackZ},
            {2.6f, kCarFloor - kBallastTop - 0.1f, kCarWidth - 0.6f});
    for (const float dx : {-0.8f, 0.8f}) {
      for (const float z : {z0 + 0.45f, z1 - 0.45f}) {
        // A cylinder is drawn upright, so the frame is tipped to lay its axis across the track.
        // Starting it at -0.05 with a length of 0.1 centres the wheel on z.
        const auto wheel = car.At({x + dx, kBallastTop + 0.42f, z}, Euler(90, 0, 0));
        car.Cylinder({0, -0.05f, 0}, 0.42f, 0.1f, 12);
      }
    }
  }
  car.Paint(palette::kSlate)
      .Rod({middle - 1, kCarRoof + 0.25f, kTrackZ}, {middle, kWireHeight - 0.05f, kTrackZ}, 0.03f)
      .Rod({middle + 1, kCarRoof + 0.25f, kTrackZ}, {middle, kWireHeight - 0.05f, kTrackZ}, 0.03f);
  car.Box({middle, kWireHeight - 0.02f, kTrackZ}, {0.1f, 0.04f, 1.6f});
  if (!cab) return;
  // The driver's end faces the buffers, with its windscreen, lamps and the board that names where it goes.
  const float nose = east - 0.15f;
  // Larger than the glass by 0.15 in height and 0.2 in width, and 0.01 behind it, so that a dark
  // border shows all round the windscreen.
  car.Paint(palette::kInk).Box({nose + 0.01f, kCarFloor + 1.75f, kTrackZ}, {0.02f, 1.1f, kCarWidth - 0.5f});
  car.Paint(palette::kGlass)
      .Glow(0.3f)
      .Box({nose + 0.02f, kCarFloor + 1.75f, kTrackZ}, {0.02f, 0.95f, kCarWidth - 0.7f})
      .Glow(0);
  car.Paint(palette::kLampLight).Glow(1);
  for (const float z : {z0 + 0.45f, z1 - 0.45f})
    car.Box({nose + 0.02f, kCarFloor + 0.55f, z}, {0.03f, 0.18f, 0.35f});
  car.Glow(0).Paint(kStripe).Box({nose + 0.015f, kCarFloor + 0.95f, kTrackZ},
                                 {0.02f, 0.22f, kCarWidth - 0.3f});
  car.Paint(palette::kNavy).Box({nose + 0.02f, kCarRoof - 0.3f, kTrackZ}, {0.02f, 0.3f, 1.2f});
  car.Paint(palette::kIron).Box({nose + 0.25f, kCarFloor - 0.1f, kTrackZ}, {0.5f, 0.3f, 0.4f});
}

void AddTrack(Scene& scene) {
  MeshBuilder track;
  // Everything along the line is measured between these two, from a metre short of the hill's foot
  // to 3.5 past the seawall.
  const float from = kHillFoot - 1, to = kSeawall + 3.5f;
  track.Paint(palette::kRock)
      .Box({(from + to) / 2, kBallastTop / 2, kTrackZ}, {to - from, kBallastTop, 3.4f}, side::kNoBottom);
  track.Paint(palette::kWoodDark);
  for (float x = from + 0.3f; x < to; x += 0.65f)
    track.Box({x, kBallastTop + 0.04f, kTrackZ}, {0.22f, 0.08f, 2.3f});
  track.Paint(palette::kSteel);
  // The rails' undersides are 0.08 above the ballast, just where the sleepers' tops are.
  for (const float z : {kTrackZ - 0.72f, kTrackZ + 0.72f})
    track.Box({(from + to) / 2, kBallastTop + 0.13f, z}, {to - from, 0.1f, 0.07f});
  // The buffers at the end of the line.
  track.Paint(palette::kCrimson).Box({to - 0.3f, kBallastTop + 0.6f, kTrackZ}, {0.3f, 0.5f, 2.4f});
  // A hair thicker and wider than the red beam, so that the yellow band stands 0.005 proud and
  // isn't hidden inside it.
  track.Paint(palette::kLemon).Box({to - 0.3f, kBallastTop + 0.6f, kTrackZ}, {0.31f, 0.16f, 2.41f});
  track.Paint(palette::kIron).Box({to - 0.7f, kBallastTop + 0.35f, kTrackZ}, {0.9f, 0.1f, 2});
  // Masts carry the wire over the track.
  for (float x = kHillFoot + 4; x < to; x += 14) {
    // The mast stands beyond the track, clear of the cars, and its arm reaches back 0.4 past the
    // centre line, above both wires.
    track.Paint(palette::kSteel).Cylinder({x, kBallastTop, kTrackZ + 2.1f}, 0.1f, kWireHeight + 0.8f, 6);
    track.Rod({x, kWireHeight + 0.6f, kTrackZ + 2.1f}, {x, kWireHeight + 0.6f, kTrackZ - 0.4f}, 0.05f);
  }
  // The outline is switched off for the wires alone and then put back, as it is a setting of the
  // builder like glow. Three sides are enough for a rod this thin.
  track.Paint(palette::kInk)
      .Outline(0)
      .Rod({kHillFoot, kWireHeight, kTrackZ}, {to - 1, kWireHeight, kTrackZ}, 0.012f, 3)
      .Rod({kHillFoot, kWireHeight + 0.5f, kTrackZ}, {to - 1, kWireHeight + 0.5f, kTrackZ}, 0.012f, 3)
      .Outline(1);
  AddScenery(scene, "Track", track.Build());
  // The bed of the railway, level with the foot of the platform, and a fence along its far side.
  AddBlock(scene, "TrackBed", {from, kPlatform.north, to + 2, kTrackFence}, -kSlab, kBallastTop);
}

// Seen through the open door: the benches either side, the hand straps, the far doors and the sea beyond.
const MaterialPtr& DoorwayMaterial() {
  // Built on the first call and kept for the rest of the program, so that adding the station again
  // reuses the picture.
  static const MaterialPtr picture =
      SignMaterial(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 130 195">
  <rect width="130" height="195" fill="#F3EEE2"/>
  <path d="M0 0 H130 L104 34 H26 Z" fill="#FBF8F0"/>
  <rect x="40" y="14" width="50" height="7" rx="3" fill="#FFF6D0"/>
  <path d="M0 195 L26 150 H104 L130 195 Z" fill="#D9D2C5"/>
  <path d="M26 34 V150 M104 34 V150" stroke="#E2DBCD" stroke-width="2"/>
  <rect x="44" y="52" width="42" height="98" fill="#AAB4C4"/>
  <rect x="48" y="60" width="15" height="40" fill="#8FD0F5"/><rect x="67" y="60" width="15" height="40" fill="#8FD0F5"/>
  <rect x="48" y="82" width="15" height="18" fill="#3C9FD6"/><rect x="67" y="82" width="15" height="18" fill="#3C9FD6"/>
  <path d="M64.5 52 V150" stroke="#6F7A92" stroke-width="1.5"/>
  <rect x="28" y="46" width="14" height="40" fill="#B5E0F2"/><rect x="88" y="46" width="14" height="40" fill="#B5E0F2"/>
  <path d="M0 128 L26 112 V124 L0 150 Z" fill="#F58873"/><path d="M130 128 L104 112 V124 L130 150 Z" fill="#F58873"/>
  <path d="M0 150 L26 124 V130 L0 160 Z" fill="#C96A58"/><path d="M130 150 L104 124 V130 L130 160 Z" fill="#C96A58"/>
  <path d="M8 40 L40 36 M122 40 L90 36" stroke="#AAB4C4" stroke-width="2.5"/>
  <g fill="none" stroke="#F0C04E" stroke-width="2.5">
    <circle cx="14" cy="52" r="4"/><circle cx="26" cy="48" r="3.5"/><circle cx="116" cy="52" r="4"/><circle cx="104" cy="48" r="3.5"/>
  </g>
  <path d="M64 150 V195" stroke="#C9C2B5" stroke-width="1"/>
</svg>)",
                   260, 390);
  return picture;
}

void AddTrain(Scene& scene) {
  MeshBuilder train;
  for (int car = 0; car < kCarCount; ++car) {
    // Cars are counted from the west, so the last is the one nearest the buffers, and it alone
    // gets the driver's end.
    DrawCar(train, kTrainWest + kCarLength * car, car + 1 == kCarCount, kBoardingDoorX);
  }
  AddScenery(scene, "TrainCars", train.Build());
  // Laid 0.02 out from the car's side, ahead of the stripes and windows that run behind it, but
  // within the frame, which stands out to 0.04.
  AddSign(scene, "TrainDoorway", DoorwayMaterial(),
          {kBoardingDoorX, kCarFloor + kDoorHeight / 2 + 0.05f, kTrackZ - kCarWidth / 2 - 0.02f}, 0,
          {kDoorWidth, kDoorHeight});
  // One box for the whole train, closing the gap between the cars too. The extra metre of height
  // carries it half a metre below the floor and above the roof.
  AddSolid(scene, "TrainBody", {(kTrainWest + kTrainEast) / 2, (kCarFloor + kCarRoof) / 2, kTrackZ},
           {kTrainEast - kTrainWest, kCarRoof - kCarFloor + 1, kCarWidth});
}

}  // namespace

// Only the canopy's lamps and the ticket office depend on the hour. The platform, track and train
// are the same morning and evening.
void AddStation(Scene& scene, Hour hour) {
  AddPlatform(scene);
  AddCanopy(scene, hour);
  AddStationBuilding(scene, hour);
  AddTrack(scene);
  AddTrain(scene);
}

}  // namespace content::city
