/*
 * Builds the campus's trees, benches, lamps, fences, walls, beds, fountain, bicycles and rocks out
 * of simple mesh shapes. The Add functions that take a parent hand over drawing closures, which
 * hold their values by copy, and then add the shapes that stop feet or the camera; AddBicycle and
 * the Draw functions only write into the mesh they are given. Paint, glow and the frame set by At
 * are state of the mesh, so the order of drawing calls matters. Broad-leaved trees are grown twice
 * from equal random streams, once for the mesh and once for the colliders, and the two agree only
 * while both take their draws in the same order.
 */
#include "content/campus/Outdoor.h"

#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Tags.h"

namespace content::campus {
namespace {

using namespace palette;
using game::layer::kBarrier;
using game::layer::kWorld;

// Metres beyond which a tree shows as its stand-in.
constexpr float kTreeDetail = 32;
constexpr float kLawnTop = 0.03f;
constexpr Color kFenceGreen = Rgb(0x5E8F6E);
constexpr Color kIronwork = Rgb(0x4B5566);
constexpr Color kFlowers[] = {kPink, kLemon, kSnow, kCoral, kLavender, kRose};

// Takes one draw from the stream. The upper bound is the last index, so the list must hold at
// least one entry, and the reference returned points into the list itself.
template <class List>
const Color& Pick(RandomStream& random, const List& list) {
  return list[static_cast<std::size_t>(random.Between(0, static_cast<int>(std::size(list)) - 1))];
}

// A level offset: 0 degrees points along kForward, and the result has no height of its own.
Vec3 Around(float degrees, float radius) { return Euler(0, degrees, 0) * kForward * radius; }

// The lowest that a crown may hang, in metres above the tree's foot: over the tallest head, so that nobody
// walks through leaves, and the camera, which keeps out of the crown, can still pass under it.
constexpr float kCrownClearance = 2.1f;

// One round clump of leaves. Drawn a little flatter than it is tall, it is kept out of whole.
struct Clump {
  Vec3 centre;
  float radius;
};

// A trunk that leans a little and forks into branches, and a crown of clumps in a dome over the branches'
// tips.
struct TreeShape {
  Vec3 foot;
  Vec3 bend;
  Vec3 fork;
  // The last entry is the crown's top and not the end of a branch.
  std::vector<Vec3> tips;
  // The first entry is the top clump, which DrawTree picks out by its index to paint it lightest.
  std::vector<Clump> clumps;
};

// Lays out the whole tree without drawing it. Lengths are multiples of size, apart from the lift
// at the end. The braced initialisers run left to right, so the random draws come in a fixed
// order; adding, dropping or moving one changes each tree grown from a given seed.
TreeShape ShapeTree(const Vec3& foot, float size, RandomStream& random, int branches, float spread,
                    float crown) {
  constexpr int kRing = 5;
  TreeShape tree{.foot = foot};
  const Vec3 lean{random.Range(-0.3f, 0.3f), 0, random.Range(-0.3f, 0.3f)};
  tree.bend = foot + (kUp * 0.9f + lean * 0.3f) * size;
  tree.fork = foot + (kUp * 1.8f + lean) * size;
  const float start = random.Range(0, 360);
  for (int branch = 0; branch < branches; ++branch) {
    // Branches share the turn evenly and then stray by up to 25 degrees each. Two branches start
    // 180 degrees apart and so end up between 130 and 230 degrees apart, never side by side.
    const float bearing = start + 360.f * branch / branches + random.Range(-25, 25);
    tree.tips.push_back(tree.fork + (Around(bearing, spread) + kUp * random.Range(0.9f, 1.4f)) * size);
  }
  const Vec3 top = tree.fork + kUp * 1.7f * size;
  const Vec3 middle = top - kUp * 0.5f * size;
  const float clump = crown * 0.7f * size;
  const float ring = random.Range(0, 360);
  tree.clumps.push_back({top + kUp * 0.15f * size, 1.05f * clump});
  for (int at = 0; at < kRing; ++at) {
    // Five clumps stand 72 degrees apart, give or take 30 between neighbours, so the ring keeps no
    // gap wider than 102 degrees between centres.
    const float bearing = ring + 360.f * at / kRing + random.Range(-15, 15);
    tree.clumps.push_back(
        {middle + Around(bearing, crown * 0.72f * size) + kUp * random.Range(-0.25f, 0.3f) * size,
         random.Range(0.8f, 0.95f) * clump});
  }
  for (const Vec3& tip : tree.tips) tree.clumps.push_back({tip, 0.8f * clump});
  // The top joins the tips only after they have been given their clumps, as it already has its own
  // in the first entry.
  tree.tips.push_back(top);

  // A small tree grows a longer trunk, so that its crown still clears every head.
  float lowest = top.y;
  // Measured with the full radius, as the colliders have it, and not with the flatter drawn shape.
  // For a cherry of size 1 on ground at 0, clump is 1.155; a ring clump centred at 2.75 with
  // radius 1.097 hangs down to 1.65, so the tree is lifted by 0.45. At size 2 the same clump ends
  // at about 3.3 and the lift is 0.
  for (const Clump& leaves : tree.clumps) lowest = std::min(lowest, leaves.centre.y - leaves.radius);
  const Vec3 lift = kUp * std::max(0.0f, foot.y + kCrownClearance - lowest);
  // The bend sits at half the fork's height, so half the lift keeps it midway and stretches both
  // parts of the trunk alike. The foot stays where it is.
  tree.bend += lift / 2.f;
  tree.fork += lift;
  for (Vec3& tip : tree.tips) tip += lift;
  for (Clump& leaves : tree.clumps) leaves.centre += lift;
  return tree;
}

// Degrees between one clump's facets and the next one's: no whole share of a turn.
constexpr float kClumpTurn = 16.18f;

// Lighter on top, where the sun falls.
void DrawTree(MeshBuilder& mesh, const TreeShape& tree, float size, RandomStream& random, const Color& body,
              const Color& light) {
  // The trunk starts a little below the foot, so that no gap shows under it on uneven ground.
  mesh.Paint(kBark).Tube({tree.foot - kUp * 0.1f, tree.bend, tree.fork},
                         {0.19f * size, 0.15f * size, 0.11f * size}, 5);
  // Stops one short of the end, because the last tip is the crown's top and gets no branch. The
  // bark paint set above still holds here.
  for (std::size_t at = 0; at + 1 < tree.tips.size(); ++at)
    mesh.Tube({tree.fork, tree.tips[at]}, {0.08f * size, 0.04f * size}, 4);
  for (std::size_t at = 0; at < tree.clumps.size(); ++at) {
    const auto& [centre, radius] = tree.clumps[at];
    mesh.Paint(at == 0 ? light : Lerp(body, light, random.Range(0, 0.45f)));
    // Each clump is turned its own way, so that no facet of one lies in the plane of another's.
    const auto turned = mesh.At(centre, kClumpTurn * static_cast<float>(at));
    // The centre is zero because the frame set above already stands at the clump's centre. With
    // its height cut to 0.85 of the radius, the drawn clump stays inside the sphere that AddTree
    // makes of it.
    mesh.Ellipsoid(Vec3{0}, {radius, radius * 0.85f, radius}, 8, 5);
  }
}

// Every tree of a kind grows the same from the same seed, whether it is drawn or only kept out of.
struct Kind {
  // Multiplies the seed, so that neighbouring seeds start from numbers far apart.
  std::uint64_t scramble;
  int branches;
  // How far the tips stand out from the fork, for a tree of size 1.
  float spread;
  // Sets both the radius of the clumps and how wide their ring is, for a tree of size 1.
  float crown;
  Color body;
  Color light;
  bool blossom;
};

constexpr Kind kCherry{977, 2, 1.2f, 1.65f, Rgb(0xF9AFCB), Rgb(0xFFD6E4), true};
constexpr Kind kLeafy{613, 2, 1.0f, 1.7f, kLeaf, Rgb(0x8CCB7E), false};

// Gives a fresh stream on each call, which lets drawing and colliders start alike. Seed 3 gives 3
// * 977 + 1 = 2932 for a cherry and 3 * 613 + 2 = 1841 for a leafy tree; the added 1 or 2 keeps
// the kinds apart even at seed 0.
RandomStream Seeded(const Kind& kind, int seed) {
  return RandomStream{static_cast<std::uint64_t>(seed) * kind.scramble + (kind.blossom ? 1 : 2)};
}

void DrawKind(MeshBuilder& mesh, const Kind& kind, const Vec3& foot, float size, int seed) {
  RandomStream random = Seeded(kind, seed);
  // The shape must take its draws before the colours do: AddTree repeats only this step, from a
  // new stream, and would get other clumps if anything were drawn ahead of it.
  const TreeShape tree = ShapeTree(foot, size, random, kind.branches, kind.spread, kind.crown);
  DrawTree(mesh, tree, size, random, kind.body, kind.light);
  // Fallen petals on the grass around a cherry.
  if (kind.blossom) mesh.Paint(Rgb(0xF6D6DF)).Disc(foot + kUp * (kLawnTop + 0.012f), 1.7f * size, 9);
}

// The pine's three tiers of needles, from the lowest: how high over its foot each starts, its radius and its
// height.
struct Tier {
  float base;
  float radius;
  float height;
};

std::array<Tier, 3> PineTiers(float size) {
  const float lift = std::max(0.0f, kCrownClearance - 1.0f * size);
  std::array<Tier, 3> tiers{};
  for (int tier = 0; tier < 3; ++tier)
    tiers[tier] = {lift + (1.0f + 1.2f * tier) * size, (1.5f - 0.35f * tier) * size, 2.2f * size};
  return tiers;
}

void DrawPineTree(MeshBuilder& mesh, const Vec3& foot, float size) {
  const std::array<Tier, 3> tiers = PineTiers(size);
  // The trunk runs on into the lowest tier by 0.6 times size, which hides its end among the
  // needles whatever the lift.
  mesh.Paint(kBark).Cylinder(foot, 0.14f * size, tiers[0].base + 0.6f * size, 6);
  for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
    mesh.Paint(tier % 2 == 0 ? kLeafDark : Rgb(0x3F7F5E))
        .Cone(foot + kUp * tiers[tier].base, tiers[tier].radius, 0.05f, tiers[tier].height, 7);
  }
}

// An upright box that ignores the trunk's lean. Its height and width both follow size, so a caller
// can pass a smaller size to get a slimmer and lower one.
void AddTrunkSolid(Object& parent, const Vec3& foot, float size) {
  AddSolid(parent, foot + kUp * 1.2f * size, {0.35f * size, 2.4f * size, 0.35f * size});
}

// What the camera keeps out of, high over every head: it stops no feet and hides nobody from sight.
void AddLeaves(Collider& leaves) {
  leaves.Owner().SetLayer(kBarrier);
  leaves.shapesNavMesh = false;
}

void AddTree(Object& parent, const Vec3& foot, float size, const Kind& kind, int seed) {
  AddWithStandIn(
      parent, "Tree", [=](MeshBuilder& mesh) { DrawKind(mesh, kind, foot, size, seed); },
      [foot, size, kind](MeshBuilder& mesh) { DrawFarTree(mesh, foot, size, kind.blossom); }, kTreeDetail);
  AddTrunkSolid(parent, foot, size);
  RandomStream random = Seeded(kind, seed);
  // The loop binds to a member of the returned TreeShape, which keeps that temporary alive until
  // the loop ends. Going through a function that returns a reference to the clumps would not.
  for (const Clump& clump : ShapeTree(foot, size, random, kind.branches, kind.spread, kind.crown).clumps)
    AddLeaves(parent.AddChild("Leaves", clump.centre).Add<SphereCollider>(clump.radius));
}

void Post(MeshBuilder& mesh, const Vec3& foot, float height, float width) {
  mesh.Box(foot + kUp * height / 2.f, {width, height, width}, side::kWalls | side::kTop);
}

// A ring in the bicycle's own upright plane, through y and z, as a closed path of points.
std::vector<Vec3> WheelRing(const Vec3& hub, float radius, float from = 0, float to = 2 * kPi,
                            int points = 16) {
  std::vector<Vec3> ring;
  for (int at = 0; at <= points; ++at) {
    const float turn = from + (to - from) * static_cast<float>(at) / points;
    ring.push_back(hub + Vec3{0, radius * std::sin(turn), radius * std::cos(turn)});
  }
  return ring;
}

// A tyre round a rim on spokes, and the mudguard over it.
void DrawBicycleWheel(MeshBuilder& mesh, const Vec3& hub, const Color& guard) {
  constexpr float kRadius = 0.34f, kRim = 0.305f;
  mesh.Paint(kInk).Tube(WheelRing(hub, kRadius - 0.02f), {0.022f}, 4);
  mesh.Paint(kSteel).Tube(WheelRing(hub, kRim, 0, 2 * kPi, 14), {0.01f}, 3);
  for (int spoke = 0; spoke < 8; ++spoke) {
    const float turn = kPi * spoke / 4;
    mesh.Rod(hub, hub + Vec3{0, kRim * std::sin(turn), kRim * std::cos(turn)}, 0.005f, 3);
  }
  {
    // Cylinders rise along y, so the frame is tipped by 90 degrees to lay the hub across the
    // wheel. The block ends the tipped frame before the mudguard is drawn.
    const auto axle = mesh.At(hub, Euler(0, 0, 90));
    mesh.Cylinder({0, -0.05f, 0}, 0.03f, 0.1f, 6);
  }
  // From 27 to 153 degrees, the arc that lies over the top of the wheel.
  mesh.Paint(guard).Tube(WheelRing(hub, kRadius + 0.03f, kPi * 0.15f, kPi * 0.85f, 8), {0.018f}, 4);
}

}  // namespace

void AddCherryTree(Object& parent, const Vec3& foot, float size, int seed) {
  AddTree(parent, foot, size, kCherry, seed);
}

void AddLeafyTree(Object& parent, const Vec3& foot, float size, int seed) {
  AddTree(parent, foot, size, kLeafy, seed);
}

// The seed is not used: pines of one size are all alike. It is taken so that the three tree
// functions can be called the same way.
void AddPine(Object& parent, const Vec3& foot, float size, int) {
  AddScenery(parent, "Pine", [=](MeshBuilder& mesh) { DrawPineTree(mesh, foot, size); });
  AddTrunkSolid(parent, foot, size * 0.6f);
  // A box round each tier: a little more than the cone at its corners, which keeps the lens well clear.
  for (const Tier& tier : PineTiers(size)) {
    // The solid is made with the default layer first, and AddLeaves then moves it to the one that
    // stops only the camera.
    AddLeaves(AddSolid(parent, foot + kUp * (tier.base + tier.height / 2),
                       {2 * tier.radius, tier.height, 2 * tier.radius}));
  }
}

void DrawFarTree(MeshBuilder& mesh, const Vec3& foot, float size, bool blossom) {
  // Each turned its own way by where it stands, so that two trees side by side never have facets in one
  // plane.
  const auto turned = mesh.At(foot, std::fmod(foot.x * 37.1f + foot.z * 53.3f, 72.f));
  mesh.Paint(kBark).Cylinder(Vec3{0}, 0.18f * size, 2.4f * size, 4);
  mesh.Paint(blossom ? kBlossom : kLeaf)
      .Ellipsoid(kUp * 3.5f * size, Vec3{2.1f, 1.7f, 2.1f} * size, 5, 3, Shading::kFlat);
  mesh.Paint(blossom ? kBlossomPale : kLeafDark)
      .Ellipsoid(Vec3{0.7f, 4.3f, -0.4f} * size, Vec3{1.2f} * size, 5, 2, Shading::kFlat);
}

void AddBench(Object& parent, const Spot& spot) {
  constexpr float kSeat = 0.43f, kWidth = 1.7f, kDepth = 0.46f;
  AddScenery(
      parent, "Bench",
      [spot](MeshBuilder& mesh) {
        const auto in = mesh.At(spot.position, spot.yaw);
        mesh.Paint(kIronwork);
        for (const float x : {-kWidth / 2 + 0.15f, kWidth / 2 - 0.15f}) {
          mesh.Box({x, kSeat / 2, 0.12f}, {0.06f, kSeat, 0.06f}, side::kWalls);
          mesh.Box({x, 0.45f, -0.2f}, {0.06f, 0.9f, 0.06f}, side::kWalls | side::kTop);
          mesh.Box({x, kSeat - 0.04f, -0.02f}, {0.06f, 0.05f, kDepth}, side::kAll);
        }
        mesh.Paint(kWood);
        for (int slat = 0; slat < 3; ++slat) {
          // The slats are 0.12 deep and 0.15 apart from centre to centre, which leaves gaps of
          // 0.03.
          mesh.Box({0, kSeat, -0.16f + 0.15f * slat}, {kWidth, 0.04f, 0.12f});
        }
        for (int slat = 0; slat < 2; ++slat)
          mesh.Box({0, 0.62f + 0.18f * slat, -0.22f}, {kWidth, 0.11f, 0.035f});
      },
      nullptr, kFixtureDistance);
  AddSeat(parent, spot, {0, 0.4f, -0.02f}, {kWidth, 0.8f, kDepth});
}

void AddLamp(Object& parent, const Vec3& foot) {
  constexpr float kHeight = 3.4f;
  AddScenery(
      parent, "Lamp",
      [foot](MeshBuilder& mesh) {
        mesh.Paint(kIronwork).Cylinder(foot, 0.12f, 0.3f, 8).Cylinder(foot, 0.05f, kHeight, 6);
        mesh.Cone(foot + kUp * (kHeight - 0.05f), 0.05f, 0.2f, 0.12f, 6);
        // The parts stack without gaps: the holder runs from 3.35 to 3.47, the lantern to 3.79 and
        // the cap to 3.97. Glow stays on once set, so it has to go back to 0 before the cap.
        mesh.Paint(kLampLight).Glow(0.9f).Cone(foot + kUp * (kHeight + 0.07f), 0.18f, 0.14f, 0.32f, 6);
        mesh.Glow(0).Paint(kIronwork).Cone(foot + kUp * (kHeight + 0.39f), 0.24f, 0.02f, 0.18f, 6);
      },
      nullptr, kFixtureDistance);
  AddSolid(parent, foot + kUp * kHeight / 2.f, {0.14f, kHeight, 0.14f}, kBarrier);
}

// Each pair of neighbours in the list makes one run of fence, and fewer than two points make none.
// The footing and the solid are boxes between a run's lowest and highest corners, so runs should
// lie along x or z: a slanting one would fill its whole rectangle.
void AddWireFence(Object& parent, const std::vector<Vec3>& posts, float height) {
  constexpr float kSpacing = 2.5f;
  AddScenery(parent, "FenceFrame", [posts, height](MeshBuilder& mesh) {
    mesh.Paint(kFenceGreen);
    for (std::size_t at = 0; at + 1 < posts.size(); ++at) {
      const Vec3 from = posts[at], to = posts[at + 1];
      // Posts are spread evenly at about kSpacing. A run of 6 m gives 2.4, rounded to 2 spans of 3
      // m; one of 1 m rounds to 0 and is held at 1, which also keeps the division below from being
      // by zero.
      const int spans = std::max(1, static_cast<int>(std::round(Distance(from, to) / kSpacing)));
      for (int post = 0; post <= spans; ++post)
        Post(mesh, Lerp(from, to, float(post) / spans), height, 0.07f);
      mesh.Rod(from + kUp * height, to + kUp * height, 0.03f, 5);
      mesh.Rod(from + kUp * 0.12f, to + kUp * 0.12f, 0.025f, 5);
      // The footing stands over the pavement's kerb where the two meet.
      mesh.Paint(kConcrete).BoxBetween(Vec3{glm::min(from, to)} + Vec3{-0.1f, 0, -0.1f},
                                       Vec3{glm::max(from, to)} + Vec3{0.1f, 0.15f, 0.1f});
      mesh.Paint(kFenceGreen);
    }
  });
  // The wire is an object of its own because it needs another material than the frame.
  AddScenery(
      parent, "FenceWire",
      [posts, height](MeshBuilder& mesh) {
        mesh.Paint(kFenceGreen);
        for (std::size_t at = 0; at + 1 < posts.size(); ++at) {
          const Vec3 from = posts[at], to = posts[at + 1];
          mesh.Quad(from + kUp * 0.12f, from + kUp * height, to + kUp * height, to + kUp * 0.12f);
        }
      },
      WireMaterial(), kFixtureDistance);
  for (std::size_t at = 0; at + 1 < posts.size(); ++at) {
    const Vec3 from = posts[at], to = posts[at + 1];
    AddSolidBetween(parent, Vec3{glm::min(from, to)} - Vec3{0.08f, 0, 0.08f},
                    Vec3{glm::max(from, to)} + Vec3{0.08f, height, 0.08f}, kBarrier);
  }
}

// The coping, the bars and the top of the solid are measured from y = 0, so both ends are expected
// to lie there. The ends must differ, as their distance is divided by, and height must be above
// kWall for the bars to have any length.
void AddRailedWall(Object& parent, const Vec3& from, const Vec3& to, float height) {
  constexpr float kWall = 0.8f, kThickness = 0.3f, kBars = 0.3f;
  const Vec3 low = glm::min(from, to) - Vec3{kThickness / 2, 0, kThickness / 2};
  const Vec3 high = glm::max(from, to) + Vec3{kThickness / 2, kWall, kThickness / 2};
  AddScenery(
      parent, "BrickWall", [low, high](MeshBuilder& mesh) { mesh.BoxBetween(low, high, side::kWalls); },
      SurfaceMaterial(Surface::kBrick));
  AddScenery(
      parent, "Railing",
      [=](MeshBuilder& mesh) {
        mesh.Paint(kConcrete).BoxBetween(Vec3{low.x - 0.03f, kWall, low.z - 0.03f},
                                         Vec3{high.x + 0.03f, kWall + 0.07f, high.z + 0.03f});
        mesh.Paint(kIronwork);
        const float length = Distance(from, to);
        const Vec3 along = (to - from) / length;
        const Vec3 middle = (glm::min(from, to) + glm::max(from, to)) / 2.f;
        const Vec3 centreFrom = Vec3{middle.x, 0, middle.z} - along * length / 2.f;
        // Bars start half a step in, which leaves equal margins at the ends when the length is a
        // multiple of kBars: a wall of 3 m has ten, from 0.15 to 2.85.
        for (float at = kBars / 2; at < length; at += kBars) {
          mesh.Box(centreFrom + along * at + kUp * (kWall + height) / 2.f, {0.03f, height - kWall, 0.03f},
                   side::kWalls);
        }
        mesh.Rod(centreFrom + kUp * (height - 0.05f), centreFrom + along * length + kUp * (height - 0.05f),
                 0.03f, 5);
      },
      nullptr, 80);
  AddSolidBetween(parent, low, {high.x, height, high.z});
}

void AddHedge(Object& parent, const Area& area, float height) {
  AddScenery(parent, "Hedge", [area, height](MeshBuilder& mesh) {
    mesh.Paint(Rgb(0x5FA36B))
        .BevelledBox(area.Centre(height / 2), {area.Width(), height, area.Depth()}, 0.15f);
    // The lighter cap is 0.1 narrower on each side and stands 0.05 above the body, so none of its
    // faces lies in the plane of one of the body's.
    mesh.Paint(Rgb(0x74B877))
        .BevelledBox(area.Centre(height - 0.05f), {area.Width() - 0.2f, 0.2f, area.Depth() - 0.2f}, 0.08f);
  });
  AddSolid(parent, area.Centre(height / 2), {area.Width(), height, area.Depth()});
}

void AddFlowerBed(Object& parent, const Area& area, int seed, float ground) {
  constexpr float kHeight = 0.35f;
  // Drawn on the ground and lifted to where it stands.
  const auto lifted = [ground](Draw draw) {
    // The drawing is moved into the new closure, which therefore owns it and needs nothing from
    // this function once it has returned.
    return [ground, draw = std::move(draw)](MeshBuilder& mesh) {
      const auto up = mesh.At(kUp * ground);
      draw(mesh);
    };
  };
  AddScenery(
      parent, "BedKerb", lifted([area](MeshBuilder& mesh) {
        mesh.Paint(Rgb(0xD9CFC2));
        const Area inner = area.Grown(-0.12f);
        // The south and north pieces take the full width and the west and east ones fit between
        // them, so that the corners are not drawn twice.
        mesh.BoxBetween(Corner(area, 0, false, false),
                        Corner({area.west, area.south, area.east, inner.south}, kHeight, true, true));
        mesh.BoxBetween(Corner({area.west, inner.north, area.east, area.north}, 0, false, false),
                        Corner(area, kHeight, true, true));
        mesh.BoxBetween(Corner({area.west, inner.south, inner.west, inner.north}, 0, false, false),
                        Corner({area.west, inner.south, inner.west, inner.north}, kHeight, true, true));
        mesh.BoxBetween(Corner({inner.east, inner.south, area.east, inner.north}, 0, false, false),
                        Corner({inner.east, inner.south, area.east, inner.north}, kHeight, true, true));
      }));
  AddScenery(parent, "BedSoil",
             lifted([area](MeshBuilder& mesh) { DrawFloor(mesh, area.Grown(-0.12f), kHeight - 0.04f); }),
             SurfaceMaterial(Surface::kSoil));
  AddScenery(
      parent, "Flowers", lifted([area, seed](MeshBuilder& mesh) {
        RandomStream random{static_cast<std::uint64_t>(seed) * 31 + 7};
        // Leaves 0.16 between the outer rows' centres and the kerb, which is 0.12 thick. The
        // leaves reach 0.15 to the side and 0.1 past the ends, and so stay just clear of it.
        const Area inner = area.Grown(-0.28f);
        const bool alongX = inner.Width() >= inner.Depth();
        const float length = alongX ? inner.Width() : inner.Depth(),
                    breadth = alongX ? inner.Depth() : inner.Width();
        // Rows run along the longer side. A bed of 4 by 1.6 has 3.44 by 1.04 inside: three rows,
        // and six steps along each, which makes seven flowers a row.
        const int rows = std::max(1, static_cast<int>(breadth / 0.45f) + 1);
        const int across = std::max(1, static_cast<int>(length / 0.5f));
        const Color rowColor = Pick(random, kFlowers);
        for (int row = 0; row < rows; ++row) {
          // A single row goes down the middle, as the other formula would divide by zero.
          const float side = rows == 1 ? 0.5f : float(row) / (rows - 1);
          // A low hedge of leaves along the row, and the flowers standing out of it.
          const Vec3 from = alongX
                                ? Vec3{inner.west, kHeight - 0.04f, std::lerp(inner.south, inner.north, side)}
                                : Vec3{std::lerp(inner.west, inner.east, side), kHeight - 0.04f, inner.south};
          const Vec3 along = alongX ? kRight : kForward;
          mesh.Paint(row % 2 ? kLeaf : kGrassDark)
              .BevelledBox(from + along * length / 2.f + kUp * 0.07f,
                           alongX ? Vec3{length + 0.2f, 0.16f, 0.3f} : Vec3{0.3f, 0.16f, length + 0.2f},
                           0.07f);
          for (int at = 0; at <= across; ++at) {
            // Flowers start 0.14 above the soil, just inside the leaves, whose top is at 0.15, so
            // no gap shows under them.
            const Vec3 flower = from + along * (length * at / across) +
                                Vec3{random.Range(-0.07f, 0.07f), 0.14f, random.Range(-0.07f, 0.07f)};
            // One colour is shared by all the rows, and each fourth flower, beginning with the
            // first, draws its own.
            mesh.Paint(at % 4 == 0 ? Pick(random, kFlowers) : rowColor).Cone(flower, 0.05f, 0.1f, 0.1f, 4);
          }
        }
      }),
      nullptr, kSmallDistance);
  AddSolid(parent, area.Centre(ground + kHeight / 2), {area.Width(), kHeight, area.Depth()}, kBarrier);
}

void AddFountain(Object& parent, const Vec3& centre) {
  constexpr float kRadius = 2.45f, kRim = 0.5f, kWater = 0.34f;
  constexpr int kSides = 20;
  AddScenery(parent, "Fountain", [centre](MeshBuilder& mesh) {
    mesh.Paint(Rgb(0xEDE6DC))
        .Lathe(centre,
               {{kRadius, 0},
                {kRadius, kRim - 0.06f},
                {kRadius + 0.08f, kRim - 0.04f},
                {kRadius + 0.06f, kRim},
                {kRadius - 0.3f, kRim},
                {kRadius - 0.3f, kWater - 0.02f}},
               kSides, Shading::kFlat);
    mesh.Paint(Rgb(0xE2DACE))
        .Lathe(centre, {{0.55f, 0}, {0.45f, 0.4f}, {0.3f, 0.6f}, {0.28f, 1.3f}, {0.2f, 1.5f}}, 10);
    mesh.Paint(Rgb(0xEDE6DC))
        .Lathe(centre + kUp * 1.2f, {{0.3f, 0}, {1.1f, 0.18f}, {1.15f, 0.28f}, {1.0f, 0.3f}, {0.28f, 0.14f}},
               14);
    mesh.Lathe(centre + kUp * 1.9f, {{0.15f, 0}, {0.6f, 0.12f}, {0.62f, 0.2f}, {0.5f, 0.2f}, {0.15f, 0.1f}},
               12);
    mesh.Paint(Rgb(0xE2DACE)).Lathe(centre + kUp * 1.5f, {{0.2f, 0}, {0.15f, 0.45f}, {0.12f, 0.6f}}, 8);
    mesh.Paint(kBlossom).Sphere(centre + kUp * 2.25f, 0.13f, 8, 5);
  });
  // The water in the basin, with foam where it meets the rim, and sheets falling from the bowls.
  AddScenery(
      parent, "FountainWater",
      [centre](MeshBuilder& mesh) {
        const auto point = [&](float radius, float turn, float shore) {
          return Vertex{.position = centre + Vec3{std::cos(turn) * radius, kWater, std::sin(turn) * radius},
                        .uv = {shore, 0},
                        .color = Lerp(kSea, kShallows, 0.6f)};
        };
        // The first texture coordinate tells the water how far the shore is: 2 in the middle and 0
        // at the rim, where the foam belongs.
        const std::uint32_t middle = mesh.AddVertex(point(0, 0, 2));
        std::vector<std::uint32_t> rim;
        for (int side = 0; side < kSides; ++side)
          rim.push_back(mesh.AddVertex(point(kRadius - 0.3f, 2 * kPi * side / kSides, 0)));
        for (int side = 0; side < kSides; ++side)
          mesh.AddTriangle(middle, rim[(side + 1) % kSides], rim[side]);
      },
      WaterMaterial());
  AddScenery(
      parent, "FountainFall",
      [centre](MeshBuilder& mesh) {
        // The falling sheet starts under the pool's surface, which hides its foot.
        mesh.Paint(Faded(kShallows, 0.45f)).Cone(centre + kUp * (kWater - 0.03f), 1.12f, 1.12f, 0.89f, 14);
        mesh.Cone(centre + kUp * 1.45f, 0.6f, 0.6f, 0.55f, 12);
      },
      GlassMaterial());
  const float half = kRadius + 0.08f;
  AddSolid(parent, centre + kUp * kRim / 2.f, {2 * half, kRim, 2 * half});
  AddSolid(parent, {centre + kUp * kRim / 2.f, 45}, Vec3{0}, {2 * half, kRim, 2 * half});
}

void AddBicycle(MeshBuilder& mesh, const Spot& spot, const Color& frame) {
  // All that follows is in the bicycle's own frame, with its front along z. The frame lasts while
  // this object lives, and those set inside it, as for the wheels, build on it.
  const auto in = mesh.At(spot.position, spot.yaw);
  // The hubs are as high as the wheel's radius, 0.34, so that the tyres rest on the ground.
  const Vec3 pedal{0, 0.32f, 0}, seat{0, 0.82f, -0.18f}, head{0, 0.86f, 0.38f}, back{0, 0.34f, -0.52f},
      front{0, 0.34f, 0.52f};
  for (const Vec3& hub : {back, front}) DrawBicycleWheel(mesh, hub, kSnow);
  // The frame, a step-through one as town bicycles have, and the fork.
  mesh.Paint(frame);
  mesh.Tube({head + Vec3{0, -0.06f, -0.02f}, Vec3{0, 0.45f, 0.12f}, pedal}, {0.022f}, 5);
  mesh.Rod(pedal, seat, 0.022f, 5);
  mesh.Rod(pedal, back, 0.016f, 5).Rod(seat, back, 0.016f, 5).Rod(head, front, 0.02f, 5);
  // The saddle, the bars and their grips, the chain ring with its cranks and pedals, and the stand.
  mesh.Paint(kInk).BevelledBox(seat + Vec3{0, 0.05f, -0.02f}, {0.12f, 0.05f, 0.24f}, 0.02f);
  mesh.Paint(kSteel).Rod(seat, seat + kUp * 0.03f, 0.014f, 5);
  mesh.Rod(head, head + Vec3{0, 0.12f, -0.04f}, 0.016f, 5);
  mesh.Tube({head + Vec3{-0.28f, 0.16f, -0.14f}, head + Vec3{-0.16f, 0.13f, -0.02f},
             head + Vec3{0.16f, 0.13f, -0.02f}, head + Vec3{0.28f, 0.16f, -0.14f}},
            {0.013f}, 4);
  mesh.Paint(kInk);
  for (const float x : {-0.27f, 0.27f})
    mesh.Rod(head + Vec3{x, 0.155f, -0.12f}, head + Vec3{x * 1.1f, 0.165f, -0.2f}, 0.02f, 5);
  {
    const auto ring = mesh.At(pedal + Vec3{0.05f, 0, 0}, Euler(0, 0, 90));
    mesh.Paint(kSteel).Cylinder({0, -0.008f, 0}, 0.09f, 0.016f, 12);
  }
  // The two cranks are mirrored through the pedal axle, one pointing down and forward and the
  // other up and back, as on a real bicycle.
  mesh.Paint(kIron).Rod(pedal + Vec3{0.07f, 0, 0}, pedal + Vec3{0.07f, -0.12f, 0.08f}, 0.012f, 4);
  mesh.Rod(pedal - Vec3{0.07f, 0, 0}, pedal + Vec3{-0.07f, 0.12f, -0.08f}, 0.012f, 4);
  mesh.Paint(kInk).Box(pedal + Vec3{0.12f, -0.12f, 0.08f}, {0.09f, 0.02f, 0.05f});
  mesh.Box(pedal + Vec3{-0.12f, 0.12f, -0.08f}, {0.09f, 0.02f, 0.05f});
  mesh.Paint(kSteel).Rod(back + Vec3{0.04f, 0, 0}, back + Vec3{0.1f, -0.33f, 0.1f}, 0.01f, 4);
  // A wire basket on the front, and a bell.
  const Vec3 basket = front + Vec3{0, 0.42f, 0.06f};
  mesh.Paint(kSteel).Box(basket + Vec3{0, -0.09f, 0}, {0.32f, 0.01f, 0.24f}, side::kTop | side::kBottom);
  // The sides are thin boxes of which only the two broad faces are drawn; the 1 cm edges are left
  // out.
  for (const float x : {-0.16f, 0.16f})
    mesh.Box(basket + Vec3{x, 0, 0}, {0.01f, 0.18f, 0.24f}, side::kLeft | side::kRight);
  for (const float z : {-0.12f, 0.12f})
    mesh.Box(basket + Vec3{0, 0, z}, {0.32f, 0.18f, 0.01f}, side::kBack | side::kFront);
  mesh.Paint(kLemon).Sphere(head + Vec3{0.12f, 0.16f, -0.04f}, 0.022f, 6, 4);
}

void DrawRock(MeshBuilder& mesh, const Vec3& foot, const Vec3& size, int seed) {
  RandomStream random{static_cast<std::uint64_t>(seed) * 131 + 3};
  // The mesh may already hold other shapes, so the count taken here marks where the rock's own
  // vertices begin and keeps the dents off the rest.
  const std::uint32_t first = mesh.VertexCount();
  mesh.Paint(Shaded(kRock, random.Range(0.9f, 1.05f)))
      .Ellipsoid(foot + kUp * size.y * 0.35f, size, 7, 4, Shading::kFlat);
  std::vector<Vertex>& vertices = mesh.Vertices();
  for (std::uint32_t at = first; at < mesh.VertexCount(); ++at) {
    // Flat shading gives each facet its own copy of a corner. Seeding the dent by position instead
    // of by order moves all copies at one spot alike; a single running stream would pull the
    // facets apart and open cracks.
    RandomStream dent{
        static_cast<std::uint64_t>(std::round(vertices[at].position.x * 100 + vertices[at].position.z * 37 +
                                              vertices[at].position.y * 11)) +
        static_cast<std::uint64_t>(seed)};
    vertices[at].position +=
        Vec3{dent.Range(-0.12f, 0.12f), dent.Range(-0.1f, 0.1f), dent.Range(-0.12f, 0.12f)} * size;
  }
}

}  // namespace content::campus
