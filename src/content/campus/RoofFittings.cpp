/*
 * Each fitting is built in two steps that must agree: a function passed to AddScenery draws its
 * shape, with a distance that goes with it, and then a plain box is added as its solid. The two
 * share only the arguments and the constants below, so a change to a drawn size needs the same
 * change in the solid. The tank takes the skyline distance and the rest take kRoofThings. Vents,
 * ducts and planters put their solids on the barrier layer, while the tank and the cooling unit
 * name no layer.
 */
#include "content/campus/RoofFittings.h"

#include <cmath>

#include "content/campus/Greenery.h"
#include "game/Tags.h"

namespace content::campus {
namespace {

using namespace palette;
using game::layer::kBarrier;

constexpr Color kTankWhite = Rgb(0xEEF3F6);
constexpr Color kTankBand = Rgb(0x8EC3E6);
constexpr Color kStand = Rgb(0x8A96A8);
constexpr Color kUnit = Rgb(0xE9EDF2);
constexpr Color kPlanter = Rgb(0xD9CFC2);
// Metres: the tank's stand, and a planter's height.
constexpr float kLegs = 1.3f;
constexpr float kPlanterHeight = 0.5f;
// A cooling unit's case, and the concrete pad under it.
constexpr Vec3 kSize{1.5f, 0.85f, 0.65f};
constexpr float kPad = 0.12f;
// Beyond this, the things on the roof are too small to matter.
constexpr float kRoofThings = 70;

void DrawStand(MeshBuilder& mesh, const Vec3& foot, float half) {
  mesh.Paint(kStand);
  // The corners go round the square in order, so (at + 1) % 4 is a neighbour; in another order
  // some braces would cross the middle.
  const Vec3 corners[] = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
  for (int at = 0; at < 4; ++at) {
    const Vec3 leg = foot + corners[at];
    mesh.Box(leg + kUp * (kLegs / 2), {0.12f, kLegs, 0.12f}, side::kWalls);
    mesh.Box(leg + kUp * 0.03f, {0.24f, 0.06f, 0.24f}, side::kNoBottom);
    // Crossed braces between this leg and the next.
    const Vec3 next = foot + corners[(at + 1) % 4];
    mesh.Rod(leg + kUp * 0.15f, next + kUp * (kLegs - 0.1f), 0.02f, 4)
        .Rod(next + kUp * 0.15f, leg + kUp * (kLegs - 0.1f), 0.02f, 4);
  }
}

// `base` is the tank's underside, on top of the deck, so the parts that reach down toward the roof
// have negative heights.
void DrawTank(MeshBuilder& mesh, const Vec3& base, float radius, float ladder) {
  constexpr int kSides = 18;
  const float height = radius * 1.5f;
  mesh.Paint(kTankWhite)
      .Lathe(base,
             {{radius * 0.96f, 0},
              {radius, 0.06f},
              {radius, height},
              {radius, height},
              {radius * 0.6f, height + radius * 0.3f},
              {0.15f, height + radius * 0.36f},
              {0, height + radius * 0.36f}},
             kSides);
  // Two hoops round it, and the school's pale blue band.
  for (const float y : {height * 0.3f, height * 0.7f})
    mesh.Paint(kStand).Cylinder(base + kUp * y, radius + 0.02f, 0.05f, kSides);
  // The band fits between the hoops: with a radius of 0.9 the wall is 1.35 high, the band runs
  // from about 0.61 to 0.77, and the hoops start at 0.405 and 0.945.
  mesh.Paint(kTankBand).Cylinder(base + kUp * (height * 0.45f), radius + 0.015f, height * 0.12f, kSides);
  // A hatch on top, and the pipe that feeds the building, down one leg.
  mesh.Paint(kStand).Cylinder(base + kUp * (height + radius * 0.36f), 0.18f, 0.08f, 8);
  mesh.Paint(kSteel).Tube({base + Vec3{radius * 0.5f, 0.05f, 0}, base + Vec3{radius * 0.5f, -kLegs + 0.1f, 0},
                           base + Vec3{radius * 0.5f + 0.4f, -kLegs + 0.1f, 0}},
                          {0.05f}, 6);
  // The ladder, up the side that faces `ladder`.
  const auto side = mesh.At(base, ladder);
  mesh.Paint(kStand);
  // The rails stand at least 0.08 off the wall. At a quarter-turn bearing their feet also clear
  // the deck, whose edge is only 0.05 beyond the radius.
  for (const float x : {-0.2f, 0.2f})
    mesh.Rod({x, -kLegs, radius + 0.12f}, {x, height + 0.1f, radius + 0.08f}, 0.02f, 4);
  for (float y = -kLegs + 0.25f; y < height; y += 0.3f)
    mesh.Rod({-0.2f, y, radius + 0.11f}, {0.2f, y, radius + 0.11f}, 0.015f, 4);
}

}  // namespace

void AddWaterTank(Object& parent, const Vec3& foot, float radius, float ladder) {
  AddScenery(
      parent, "WaterTank",
      [=](MeshBuilder& mesh) {
        // At 0.7 of the radius each way, a leg is 0.99 of the radius from the centre, just under
        // the tank's rim.
        DrawStand(mesh, foot, radius * 0.7f);
        // The deck that the tank sits on, wider than it.
        mesh.Paint(kStand).Box(foot + kUp * (kLegs + 0.06f), {2 * radius + 0.1f, 0.12f, 2 * radius + 0.1f});
        DrawTank(mesh, foot + kUp * (kLegs + 0.12f), radius, ladder);
      },
      nullptr, kSkylineDistance);
  // Centred at half its height, the box starts at the foot and takes in the space between the
  // legs. For a radius of 0.9 it is 4.4 high, above the hatch at about 3.17.
  AddSolid(parent, foot + kUp * (kLegs + radius), Vec3{2 * radius, 2 * (kLegs + radius), 2 * radius});
}

void AddRoofVent(Object& parent, const Vec3& foot) {
  AddScenery(
      parent, "Vent",
      [foot](MeshBuilder& mesh) {
        mesh.Paint(kSteel).Lathe(foot, {{0.24f, 0}, {0.24f, 0.08f}, {0.16f, 0.1f}, {0.16f, 0.7f}}, 10);
        mesh.Paint(Shaded(kSteel, 0.8f)).Cylinder(foot + kUp * 0.7f, 0.17f, 0.1f, 10);
        mesh.Paint(kSteel).Lathe(foot + kUp * 0.8f, {{0.34f, 0}, {0.34f, 0.04f}, {0.2f, 0.16f}, {0, 0.2f}},
                                 10);
      },
      nullptr, kRoofThings);
  AddSolid(parent, foot + kUp * 0.45f, {0.5f, 0.9f, 0.5f}, kBarrier);
}

void AddDuct(Object& parent, const Vec3& from, const Vec3& to) {
  // This kSize hides the cooling unit's vector of the same name within the function.
  constexpr float kSize = 0.5f, kFeet = 0.25f;
  // Taking the least and greatest of each coordinate lets the ends come in either order.
  const Vec3 low = glm::min(from, to) - Vec3{kSize / 2, 0, kSize / 2};
  const Vec3 high = glm::max(from, to) + Vec3{kSize / 2, 0, kSize / 2};
  AddScenery(
      parent, "Duct",
      [=](MeshBuilder& mesh) {
        mesh.Paint(kMist).BoxBetween(low + kUp * kFeet, high + kUp * (kFeet + kSize));
        // Seams every metre and a half, and a foot under each.
        const float length = Distance(from, to);
        // The lower limit avoids dividing by zero when both ends coincide; the loop then draws no
        // seams.
        const Vec3 along = (to - from) / std::max(length, 0.01f);
        for (float at = 0.5f; at < length; at += 1.5f) {
          const Vec3 middle = from + along * at;
          // Thin along the run and a little wider than the duct across it: along x this gives 0.06
          // by 0.54. The absolute value keeps sizes positive when the run goes west or south.
          const Vec3 ring = glm::abs(along) * 0.06f + (Vec3{1, 0, 1} - glm::abs(along)) * (kSize + 0.04f);
          mesh.Paint(kSteel).Box(middle + kUp * (kFeet + kSize / 2), ring + kUp * (kSize + 0.04f));
          mesh.Paint(kStand).Box(middle + kUp * (kFeet / 2), {0.1f, kFeet, 0.1f}, side::kWalls);
        }
      },
      nullptr, kRoofThings);
  AddSolidBetween(parent, low, high + kUp * (kFeet + kSize), kBarrier);
}

void AddCoolingUnit(Object& parent, const Spot& spot) {
  AddScenery(
      parent, "CoolingUnit",
      [spot](MeshBuilder& mesh) {
        const auto in = mesh.At(spot.position, spot.yaw);
        mesh.Paint(kConcrete).Box({0, kPad / 2, 0}, {kSize.x + 0.3f, kPad, kSize.z + 0.3f}, side::kNoBottom);
        mesh.Paint(kUnit).BevelledBox({0, kPad + kSize.y / 2, 0}, kSize, 0.04f);
        // The fan's grille and its hub on the front, and louvres beside it.
        const float front = kSize.z / 2 + 0.005f, middle = kPad + kSize.y / 2;
        // Grille, bars and hub each reach further out than the one before, so none is buried.
        mesh.Paint(Shaded(kSteel, 0.7f)).Box({-0.25f, middle, front}, {0.56f, 0.56f, 0.01f});
        mesh.Paint(kSteel);
        for (int bar = 0; bar < 5; ++bar)
          mesh.Box({-0.25f, middle - 0.22f + 0.11f * bar, front + 0.012f}, {0.56f, 0.025f, 0.01f});
        mesh.Paint(kStand).Box({-0.25f, middle, front + 0.02f}, {0.1f, 0.1f, 0.02f});
        mesh.Paint(kStand);
        for (int louvre = 0; louvre < 5; ++louvre)
          mesh.Box({0.45f, kPad + 0.2f + 0.11f * louvre, front + 0.01f}, {0.4f, 0.03f, 0.02f});
        // Its pipes, down into the roof.
        mesh.Paint(kSteel).Tube({{0.7f, kPad + 0.3f, 0}, {0.9f, kPad + 0.3f, 0}, {0.9f, 0, 0}}, {0.04f}, 6);
      },
      nullptr, kRoofThings);
  AddSolid(parent, spot, {0, (kPad + kSize.y) / 2, 0}, {kSize.x + 0.3f, kPad + kSize.y, kSize.z + 0.3f});
}

void AddPlanterBox(Object& parent, const Area& area, float ground, int seed) {
  AddScenery(
      parent, "Planter",
      [=](MeshBuilder& mesh) {
        const Vec3 bottom = area.Centre(ground);
        mesh.Paint(kPlanter).BevelledBox(bottom + kUp * (kPlanterHeight / 2),
                                         {area.Width(), kPlanterHeight, area.Depth()}, 0.03f);
        // The soil lies 4 mm above the box's top so that the two don't share a plane, and 6 cm in
        // from each edge to leave a rim.
        mesh.Paint(kSoil).Floor(bottom + kUp * (kPlanterHeight + 0.004f),
                                {area.Width() - 0.12f, area.Depth() - 0.12f});
        // Shrubs along it, each its own.
        const bool alongX = area.Width() >= area.Depth();
        const float length = alongX ? area.Width() : area.Depth();
        const float breadth = alongX ? area.Depth() : area.Width();
        // One shrub for every one and a half breadths, rounded down but never none: 3 by 0.6
        // metres gives 3 / 0.9, so three, at -1, 0 and 1 from the middle. The area needs some
        // breadth, as it is the divisor.
        const int shrubs = std::max(1, static_cast<int>(length / (breadth * 1.5f)));
        for (int shrub = 0; shrub < shrubs; ++shrub) {
          const float along = -length / 2 + length * (shrub + 0.5f) / shrubs;
          const Vec3 foot =
              bottom + (alongX ? Vec3{along, 0, 0} : Vec3{0, 0, along}) + kUp * (kPlanterHeight - 0.05f);
          DrawShrub(mesh, foot, breadth * 0.45f, seed + shrub, shrub % 2 ? kLeaf : kGrassDark);
        }
      },
      nullptr, kRoofThings);
  AddSolid(parent, area.Centre(ground + kPlanterHeight / 2), {area.Width(), kPlanterHeight, area.Depth()},
           kBarrier);
}

}  // namespace content::campus
