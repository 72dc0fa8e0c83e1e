/*
 * Builds houses from a style: walls, roof, near details and simpler far details, each as its own
 * mesh. A house is drawn with its front wall at z = 0, facing negative z, its body reaching back
 * to its depth and x centred on the front. DrawHouse takes one eaves height for walls, gables and
 * roof, and a seeded random stream picks lit windows and curtains. AddHouse seeds it from the
 * house's name, places the meshes at the given spot, adds a collider and sets the distance at
 * which the far details replace the near ones. DrawRoof also works alone, on a mesh whose colour
 * is already set.
 */
#include "content/city/Buildings.h"

#include <cmath>

#include "content/Palette.h"
#include "engine/physics/Collider.h"

namespace content::city {
namespace {

// Rise over run of every pitched roof, and how far eaves reach past the walls, in metres.
constexpr float kPitch = 0.46f;
constexpr float kOverhang = 0.55f;
constexpr float kPlinth = 0.35f;
constexpr float kWindowWidth = 1.25f;
constexpr float kWindowHeight = 1.15f;
// Measured from centre to centre, which leaves 1.05 m of wall between neighbouring windows.
constexpr float kWindowSpacing = 2.3f;
constexpr float kDoorWidth = 1.0f;
constexpr float kDoorHeight = 2.05f;

constexpr Color kCurtains[] = {palette::kBlossomPale, palette::kLemon, palette::kMint, palette::kLavender,
                               palette::kSnow};

// The height of the eaves above the ground. The collider uses it as well as the drawing, so the
// two agree.
float WallHeight(const HouseStyle& style) {
  return kPlinth + static_cast<float>(style.storeys) * kStoreyHeight;
}

// The triangles of wall that close a gable, on each end.
void DrawGables(MeshBuilder& mesh, const HouseStyle& style, float eaves) {
  const float w = style.width / 2, d = style.depth;
  // Flat and hip roofs leave no open triangle and fall through both cases. The peak uses the
  // roof's own pitch over half the span, so it touches the underside of the ridge that DrawRoof
  // makes. The two ends list their corners in opposite directions to face outward.
  if (style.roofKind == Roof::kGable) {
    const float top = eaves + d / 2 * kPitch;
    mesh.Triangle({-w, eaves, d}, {-w, top, d / 2}, {-w, eaves, 0});
    mesh.Triangle({w, eaves, 0}, {w, top, d / 2}, {w, eaves, d});
  } else if (style.roofKind == Roof::kGableEnd) {
    const float top = eaves + w * kPitch;
    mesh.Triangle({-w, eaves, 0}, {0, top, 0}, {w, eaves, 0});
    mesh.Triangle({w, eaves, d}, {0, top, d}, {-w, eaves, d});
  }
}

void DrawDoor(MeshBuilder& mesh, const HouseStyle& style) {
  const float x = style.doorAt;
  mesh.Paint(palette::kConcrete).Box({x, 0.08f, -0.45f}, {kDoorWidth + 0.8f, 0.16f, 0.9f});
  mesh.Paint(palette::kSnow)
      .Box({x, kPlinth + kDoorHeight / 2, -0.03f}, {kDoorWidth + 0.16f, kDoorHeight + 0.1f, 0.06f});
  // Each layer stands proud of the one behind: the frame's face is at z = -0.06, the door's at
  // -0.09 and the glass at -0.095. Equal depths would flicker.
  mesh.Paint(style.door)
      .Box({x, kPlinth + kDoorHeight / 2 - 0.02f, -0.07f}, {kDoorWidth, kDoorHeight, 0.04f});
  mesh.Paint(palette::kGlass).Glow(0.2f).Panel({x, kPlinth + 1.55f, -0.095f}, {0.22f, 0.6f}).Glow(0);
  mesh.Paint(palette::kGold).Box({x + 0.36f, kPlinth + 1.0f, -0.1f}, {0.05f, 0.2f, 0.04f});
  // A small canopy keeps the rain off the step.
  mesh.Paint(palette::kSnow).Box({x, kPlinth + kDoorHeight + 0.25f, -0.4f}, {kDoorWidth + 0.9f, 0.08f, 0.8f});
  mesh.Paint(palette::kLampLight)
      .Glow(0.6f)
      .Sphere({x - 0.7f, kPlinth + kDoorHeight - 0.1f, -0.09f}, 0.08f, 6, 4)
      .Glow(0);
}

// Storeys count from 0 at the ground, so the house needs more than `storey` of them. The slab
// hangs below the floor level, with its top flush with it.
void DrawBalcony(MeshBuilder& mesh, const HouseStyle& style, int storey) {
  const float floor = kPlinth + static_cast<float>(storey) * kStoreyHeight;
  const float width = style.width * 0.62f, depth = 0.95f;
  mesh.Paint(palette::kConcrete).Box({0, floor - 0.08f, -depth / 2}, {width, 0.16f, depth});
  mesh.Paint(palette::kSnow).Box({0, floor + 0.95f, -depth + 0.03f}, {width, 0.06f, 0.06f});
  for (const float x : {-width / 2 + 0.03f, width / 2 - 0.03f}) {
    mesh.Box({x, floor + 0.95f, -depth / 2}, {0.06f, 0.06f, depth});
  }
  // Frosted panels, as balconies here have, rather than bars.
  mesh.Paint(palette::Shaded(palette::kMist, 1.02f)).Glow(0.15f);
  mesh.Panel({0, floor + 0.5f, -depth + 0.02f}, {width - 0.1f, 0.8f}).Glow(0);
  mesh.Paint(palette::kSteel)
      .Rod({-width / 2 + 0.2f, floor + 1.55f, -0.5f}, {width / 2 - 0.2f, floor + 1.55f, -0.5f}, 0.02f);
}

void DrawAirConditioner(MeshBuilder& mesh, const HouseStyle& style) {
  // Turned a quarter, the unit's 0.3 m depth runs along x, so it stands 0.1 m clear of the side
  // wall. Its underside is level with the top of the plinth.
  const auto unit = mesh.At({style.width / 2 + 0.25f, kPlinth + 0.3f, style.depth * 0.7f}, Euler(0, -90, 0));
  mesh.Paint(palette::kSnow).BevelledBox(Vec3{0}, {0.8f, 0.6f, 0.3f}, 0.03f);
  mesh.Paint(palette::kSteel).Disc({-0.1f, 0, -0.155f}, 0.22f, 10);
}

}  // namespace

// Slopes take the colour the mesh has on entry; the parapet or ridge is painted in a darker shade
// of it. That shade stays on the pen afterwards, so a caller must paint again before drawing
// anything else. A flat roof ignores the overhang.
void DrawRoof(MeshBuilder& mesh, Roof kind, float width, float depth, float eaves, float overhang) {
  const float o = overhang;
  if (kind == Roof::kFlat) {
    mesh.Box({0, eaves + 0.1f, depth / 2}, {width + 0.1f, 0.2f, depth + 0.1f}, side::kTop | side::kWalls);
    mesh.Paint(palette::Shaded(mesh.pen.color, 0.9f));
    for (const float x : {-width / 2, width / 2})
      mesh.Box({x, eaves + 0.45f, depth / 2}, {0.2f, 0.5f, depth + 0.2f});
    for (const float z : {0.f, depth}) mesh.Box({0, eaves + 0.45f, z}, {width + 0.2f, 0.5f, 0.2f});
    return;
  }
  const bool alongX = kind != Roof::kGableEnd;
  // The slopes run from beyond the eaves, so that they meet the top of the wall.
  const float run = alongX ? depth / 2 + o : width / 2 + o;
  // Dropping the eaves by the overhang's share of the pitch keeps the slope passing through the
  // top of the wall. With depth 7 and overhang 0.55, the base is 0.253 below the eaves and the
  // slope rises 4.05 * 0.46 = 1.863, so the ridge is 1.61 above them, just as without an overhang.
  const float base = eaves - o * kPitch;
  const float top = base + run * kPitch;
  const float w = width / 2 + o;
  // Each slope is drawn in both windings, so that the eaves can also be seen from underneath.
  const auto both = [&mesh](const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    mesh.Quad(a, b, c, d);
    mesh.Quad(d, c, b, a);
  };
  // The ridge value is half its length. Width 10, depth 7 and overhang 0.55 give 5.55 - 4.05 =
  // 1.5, a ridge of 3 m. Where the house is no wider than deep, it is held at 0 and the roof
  // becomes a pyramid.
  if (alongX) {
    // A hip roof's ridge is shorter by the run at each end.
    const float ridge = kind == Roof::kHip ? std::max(0.f, w - run) : w;
    both({-w, base, -o}, {-ridge, top, depth / 2}, {ridge, top, depth / 2}, {w, base, -o});
    both({w, base, depth + o}, {ridge, top, depth / 2}, {-ridge, top, depth / 2}, {-w, base, depth + o});
    if (kind == Roof::kHip) {
      mesh.Triangle({-w, base, depth + o}, {-ridge, top, depth / 2}, {-w, base, -o});
      mesh.Triangle({w, base, -o}, {ridge, top, depth / 2}, {w, base, depth + o});
    }
    mesh.Paint(palette::Shaded(mesh.pen.color, 0.8f))
        .Rod({-ridge, top + 0.02f, depth / 2}, {ridge, top + 0.02f, depth / 2}, 0.09f, 6);
  } else {
    both({-w, base, depth + o}, {0, top, depth + o}, {0, top, -o}, {-w, base, -o});
    both({w, base, -o}, {0, top, -o}, {0, top, depth + o}, {w, base, depth + o});
    mesh.Paint(palette::Shaded(mesh.pen.color, 0.8f))
        .Rod({0, top + 0.02f, -o}, {0, top + 0.02f, depth + o}, 0.09f, 6);
  }
}

HouseMeshes DrawHouse(const HouseStyle& style, bool lit, std::uint64_t seed) {
  // Values are taken in the order the windows are drawn, so an extra draw anywhere changes every
  // later choice.
  RandomStream art{seed};
  const float eaves = WallHeight(style);
  const float w = style.width, d = style.depth;

  MeshBuilder walls;
  walls.Paint(style.wall).Box({0, eaves / 2, d / 2}, {w, eaves, d}, side::kWalls);
  DrawGables(walls, style, eaves);

  MeshBuilder roof;
  roof.Paint(style.roof);
  DrawRoof(roof, style.roofKind, w, d, eaves, kOverhang);

  // The details near, and the same with simple windows and no small fittings for afar.
  MeshBuilder details;
  MeshBuilder far;
  // Plinth and storey bands go into both versions, so they stay in place when one replaces the
  // other. Bands start at storey 1: two storeys have one band between them.
  for (MeshBuilder* mesh : {&details, &far}) {
    mesh->Paint(palette::kConcrete)
        .Box({0, kPlinth / 2, d / 2}, {w + 0.06f, kPlinth, d + 0.06f}, side::kWalls);
    for (int storey = 1; storey < style.storeys; ++storey) {
      mesh->Paint(palette::Shaded(style.wall, 0.88f))
          .Box({0, kPlinth + storey * kStoreyHeight, d / 2}, {w + 0.08f, 0.12f, d + 0.08f}, side::kWalls);
    }
  }
  // Both versions get the same lit flag, so a window does not switch on or off as the viewer comes
  // closer.
  const auto window = [&](const Vec3& centre, const Vec2& size, bool windowLit) {
    DrawWindow(details, centre, size, windowLit);
    DrawFarWindow(far, centre, size, windowLit);
  };
  // Keeps 0.8 m of the width free of the count and gives even a narrow house one window. A width
  // of 8 gives 7.2 / 2.3, so 3 windows, at x = -2.3, 0 and 2.3.
  const int perStorey = std::max(1, static_cast<int>((w - 0.8f) / kWindowSpacing));
  for (int storey = 0; storey < style.storeys; ++storey) {
    const float y = kPlinth + storey * kStoreyHeight + 1.45f;
    for (int index = 0; index < perStorey; ++index) {
      const float x = (static_cast<float>(index) - (perStorey - 1) / 2.f) * kWindowSpacing;
      // A window closer than 1.425 m to the door's middle is left out, on the ground floor only.
      // With the door at 0 and three windows, only the middle one goes.
      const bool doorHere =
          storey == 0 && std::abs(x - style.doorAt) < (kWindowWidth + kDoorWidth) / 2 + 0.3f;
      if (doorHere) continue;
      window({x, y, 0}, {kWindowWidth, kWindowHeight}, lit && art.Value() < 0.7f);
      // Before the glass and the sky that it catches, clear of both.
      details.Paint(art.Pick(kCurtains))
          .Panel({x - kWindowWidth * 0.36f, y + 0.05f, -0.02f}, {kWindowWidth * 0.22f, kWindowHeight * 0.9f});
    }
    for (const bool right : {false, true}) {
      const float x = right ? style.width / 2 : -style.width / 2;
      // Decided once, before the loop over the two meshes; a draw inside it could light one
      // version and not the other.
      const bool windowLit = lit && art.Value() < 0.5f;
      for (MeshBuilder* mesh : {&details, &far}) {
        const auto side = mesh->At({x, 0, style.depth * 0.35f}, Euler(0, right ? -90.f : 90.f, 0));
        (mesh == &far ? DrawFarWindow : DrawWindow)(*mesh, {0, y, 0}, {kWindowWidth * 0.8f, kWindowHeight},
                                                    windowLit);
      }
    }
  }
  // A doorAt at or beyond the side walls gives a house without a door.
  if (std::abs(style.doorAt) < w / 2) {
    DrawDoor(details, style);
    far.Paint(style.door).Panel({style.doorAt, kPlinth + kDoorHeight / 2, -0.07f}, {kDoorWidth, kDoorHeight});
  }
  if (style.balcony && style.storeys > 1) DrawBalcony(details, style, 1);
  DrawAirConditioner(details, style);

  return {walls.Build(), roof.Build(), details.Build(), far.Build()};
}

// Metres, at the lowest quality, beyond which a house's windows are drawn flat, without frames, sills,
// balconies or fittings: at that distance they read the same, for a tenth of the triangles.
constexpr float kDetailDistance = 40;

// The spot is the middle of the front wall at ground level, and the house extends behind it. Since
// the name is the seed, renaming a house changes its curtains and lit windows.
void AddHouse(Scene& scene, std::string name, const HouseStyle& style, const Spot& front, bool lit) {
  const HouseMeshes meshes = DrawHouse(style, lit, std::hash<std::string>{}(name));
  Object& house = scene.Create(name, front.position);
  house.SetRotation(Euler(0, front.yaw, 0));
  const float height = WallHeight(style);
  // One box up to the eaves, moved back by half the depth because the origin is on the front wall.
  // Roof, balcony and doorstep are not part of it.
  house.Add<BoxCollider>(Vec3{style.width, height, style.depth}, Vec3{0, height / 2, style.depth / 2});
  const auto add = [&house](std::string part, MeshPtr mesh, MaterialPtr material) -> MeshRenderer& {
    MeshRenderer& renderer = AddMesh(house, std::move(part), std::move(mesh), std::move(material));
    renderer.isStatic = true;
    return renderer;
  };
  add("Walls", meshes.walls, style.siding ? SidingMaterial() : nullptr);
  add("Roof", meshes.roof, style.roofKind == Roof::kFlat ? nullptr : TileMaterial());
  // Window frames, sills and the like lie flat on the walls: their shadows would be too small to see, and
  // a street of them would cost the sun's map more than the houses themselves.
  MeshRenderer& details = add("Details", meshes.details, nullptr);
  details.castsShadow = false;
  details.drawDistance = kDetailDistance;
  MeshRenderer& far = add("FarDetails", meshes.farDetails, nullptr);
  far.castsShadow = false;
  // This must be the same distance at which the near details end, or there would be a gap or an
  // overlap between the two.
  far.standInDistance = kDetailDistance;
}

}  // namespace content::city
