/*
 * Builds gym props in two halves: a drawing callback that fills a MeshBuilder, and a box collider
 * under the same parent, which only the pennant goes without. The two halves share just the spot
 * or foot and a few size constants, so a change of shape usually has to be made in both. The
 * callbacks copy what they use, because they are handed on to AddScenery instead of being run on
 * the spot. The ball cart draws its wire frame first and then its balls, whose seams and bands are
 * tubes laid along rings from Seam.
 */
#include "content/campus/GymKit.h"

#include <cmath>

#include "game/Tags.h"

namespace content::campus {
namespace {

using namespace palette;
using game::layer::kBarrier;

constexpr float kBallRadius = 0.12f;
constexpr Color kCart = Rgb(0x8A96A8);
constexpr Color kPadTop = Rgb(0xF4F1EA);
constexpr Color kMat = Rgb(0x5A8FDC);

// A circle round a ball's middle, tilted about x by `tilt` degrees and then turned about y by `turn`.
std::vector<Vec3> Seam(const Vec3& centre, float radius, float tilt, float turn, int segments) {
  // The right-hand factor acts first, so the ring is tilted and then turned. A tilt of 0 leaves it
  // level; a tilt of 90 stands it upright, and the turn then picks which way it faces.
  const Quat rotation = Euler(0, turn, 0) * Euler(tilt, 0, 0);
  std::vector<Vec3> path;
  // The loop runs to `segments` inclusive, so the path has segments + 1 points and the last falls
  // on the first, closing the ring. `segments` must be at least 1, or the angle divides by zero.
  for (int segment = 0; segment <= segments; ++segment) {
    const float angle = 2 * kPi * static_cast<float>(segment) / segments;
    path.push_back(centre + rotation * Vec3{std::cos(angle), 0, std::sin(angle)} * radius);
  }
  return path;
}

// `size.y` is the height of the cage alone. It starts 0.15 above the floor to leave room for the
// castors, so a height of 0.6 puts the top rail at 0.75.
void DrawCartFrame(MeshBuilder& mesh, const Vec3& size) {
  mesh.Paint(kCart);
  const float x = size.x / 2, z = size.z / 2, bottom = 0.15f, top = bottom + size.y;
  for (const float px : {-x, x}) {
    for (const float pz : {-z, z}) {
      mesh.Rod({px, bottom, pz}, {px, top, pz}, 0.015f, 4);
      // A castor under each corner.
      mesh.Paint(kIron).Cylinder({px, 0, pz}, 0.05f, 0.1f, 6).Paint(kCart);
    }
  }
  // Rails round the top, the middle and the bottom, and bars up each side.
  for (const float y : {bottom, bottom + size.y / 2, top}) {
    mesh.Rod({-x, y, -z}, {x, y, -z}, 0.01f, 3).Rod({-x, y, z}, {x, y, z}, 0.01f, 3);
    mesh.Rod({-x, y, -z}, {-x, y, z}, 0.01f, 3).Rod({x, y, -z}, {x, y, z}, 0.01f, 3);
  }
  // Bars start one step in from the corner, where a post already stands, and stop short of the far
  // one. With x = 0.35 they fall at -0.23, -0.11, 0.01, 0.13 and 0.25, so the last gap is a little
  // narrower than the rest.
  for (float along = -x + 0.12f; along < x; along += 0.12f) {
    for (const float pz : {-z, z}) mesh.Rod({along, bottom, pz}, {along, top, pz}, 0.007f, 3);
  }
  for (float across = -z + 0.12f; across < z; across += 0.12f) {
    for (const float px : {-x, x}) mesh.Rod({px, bottom, across}, {px, top, across}, 0.007f, 3);
  }
  mesh.Box({0, bottom, 0}, {size.x, 0.01f, size.z}, side::kTop);
}

}  // namespace

void DrawBasketball(MeshBuilder& mesh, const Vec3& centre, float radius, int sides, int seamSegments) {
  // The multiplication comes first, so 12 sides give 12 * 2 / 3 = 8; with 2 / 3 worked out first,
  // whole-number division would make it zero.
  mesh.Paint(kOrange).Sphere(centre, radius, sides, sides * 2 / 3);
  mesh.Paint(kInk).Outline(0);
  // The rings run just outside the ball, so that the tubes stand out from its surface: a radius of
  // 0.12 gives a seam of 0.006 and a ring of 0.122.
  const float seam = radius * 0.05f, out = radius + seam / 3;
  // One width for each point of the path, and Seam returns seamSegments + 1 of them.
  const std::vector<float> width(seamSegments + 1, seam);
  // One level ring and two upright ones at right angles to each other, which cut the ball into
  // eight equal parts.
  mesh.Tube(Seam(centre, out, 0, 0, seamSegments), width, 3);
  mesh.Tube(Seam(centre, out, 90, 0, seamSegments), width, 3);
  mesh.Tube(Seam(centre, out, 90, 90, seamSegments), width, 3);
  // Leaves the builder at Outline(1) for whatever is drawn next, not at a value the caller may
  // have set before.
  mesh.Outline(1);
}

void DrawVolleyball(MeshBuilder& mesh, const Vec3& centre, float radius) {
  mesh.Paint(kSnow).Sphere(centre, radius, 12, 8);
  const float band = radius * 0.22f, out = radius + band / 4;
  mesh.Outline(0);
  for (const auto& [tilt, turn, color] :
       {std::tuple{30.f, 0.f, kBlue}, std::tuple{-30.f, 0.f, kLemon}, std::tuple{90.f, 60.f, kBlue}}) {
    // 14 segments make 15 points, hence the 15 widths; the two numbers have to change together.
    mesh.Paint(color).Tube(Seam(centre, out, tilt, turn, 14), std::vector<float>(15, band / 2), 3);
  }
  mesh.Outline(1);
}

void AddBallCart(Object& parent, const Spot& spot, bool volleyballs) {
  constexpr Vec3 kSize{0.7f, 0.6f, 0.9f};
  AddScenery(
      parent, volleyballs ? "VolleyballCart" : "BallCart",
      [=](MeshBuilder& mesh) {
        // Nothing reads `in`, but it is held to the end of the callback, since the frame that At
        // sets is meant to cover all the drawing below.
        const auto in = mesh.At(spot.position, spot.yaw);
        DrawCartFrame(mesh, kSize);
        // Two layers of balls, the upper heaped over the rim.
        for (int ball = 0; ball < 9; ++ball) {
          // Balls 0 to 5 form the lower layer, two across and three deep; 6 to 8 form the upper,
          // where `at` starts again from 0. Ball 7 has layer 1 and at 1, which puts it at x =
          // 0.12, z = -0.15.
          const int layer = ball / 6, at = ball % 6;
          const Vec3 centre = layer == 0 ? Vec3{-0.17f + 0.34f * (at % 2), 0.3f, -0.3f + 0.3f * (at / 2)}
                                         : Vec3{-0.12f + 0.24f * (at % 2), 0.52f, -0.15f + 0.3f * (at / 2)};
          if (volleyballs) {
            DrawVolleyball(mesh, centre + kUp * 0.02f, kBallRadius * 0.92f);
          } else {
            DrawBasketball(mesh, centre, kBallRadius);
          }
        }
      },
      nullptr, kIndoorsDistance);
  // Reaches from the floor to 0.8, just over the top rail at 0.75. The extra 0.1 on each width is
  // 0.05 a side, as far as the castors stick out past the corner posts.
  AddSolid(parent, spot, {0, 0.4f, 0}, {kSize.x + 0.1f, 0.8f, kSize.z + 0.1f}, kBarrier);
}

void AddVaultingBox(Object& parent, const Spot& spot) {
  constexpr int kTiers = 5;
  constexpr float kTier = 0.15f, kLength = 1.3f, kWidth = 0.8f;
  AddScenery(
      parent, "VaultingBox",
      [=](MeshBuilder& mesh) {
        const auto in = mesh.At(spot.position, spot.yaw);
        // Each tier a little narrower than the one under it, in pale wood with dark joints.
        for (int tier = 0; tier < kTiers; ++tier) {
          const float inset = 0.025f * tier;
          // The height is 0.01 short of a full tier, which leaves the gap that the dark joint
          // fills: for the lowest tier, wood up to 0.14 and joint from 0.14 to 0.15.
          const Vec3 size{kWidth - 2 * inset, kTier - 0.01f, kLength - 2 * inset};
          mesh.Paint(tier % 2 ? kWoodLight : Shaded(kWoodLight, 0.95f))
              .Box({0, kTier * tier + size.y / 2, 0}, size, side::kNoBottom);
          // The dark joint in the gap over it, set back from its faces.
          mesh.Paint(kWoodDark).Box({0, kTier * (tier + 1) - 0.005f, 0},
                                    {size.x - 0.01f, 0.01f, size.z - 0.01f}, side::kWalls);
          // Hand holes through the sides of the lower tiers.
          if (tier == 1 || tier == 2) {
            for (const float x : {-size.x / 2 - 0.002f, size.x / 2 + 0.002f}) {
              // The yaw points the panel's +z into the box, so its offset of -0.001 moves it
              // outward. With the 0.002 above, it stands 0.003 clear of the wood and does not
              // flicker against it.
              const auto side = mesh.At({x, kTier * tier + size.y / 2, 0}, x < 0 ? 90.f : -90.f);
              mesh.Paint(kIron).Panel({0, 0, -0.001f}, {0.3f, 0.05f});
            }
          }
        }
        const Vec3 top{kWidth - 0.25f, 0.08f, kLength - 0.25f};
        mesh.Paint(kPadTop).BevelledBox({0, kTier * kTiers + top.y / 2, 0}, top, 0.03f);
        // The springboard before it, its board sloping up toward the box.
        const float board = kLength / 2 + 0.45f;
        mesh.Paint(kCrimson).BevelledBox({0, 0.04f, board}, {0.6f, 0.08f, 0.7f}, 0.02f);
        // A positive turn about x lowers the +z end and raises the end nearer the box.
        const auto sloped = mesh.At({0, 0.1f, board}, Euler(8, 0, 0));
        mesh.Paint(kSnow).Box(Vec3{0}, {0.62f, 0.04f, 0.7f});
      },
      nullptr, kIndoorsDistance);
  // Covers the tiers and the pad, 0.75 + 0.08 = 0.83 high from the floor; the springboard lies
  // outside it.
  AddSolid(parent, spot, {0, kTier * kTiers / 2 + 0.04f, 0}, {kWidth, kTier * kTiers + 0.08f, kLength});
}

void AddMatStack(Object& parent, const Spot& spot, int mats) {
  constexpr Vec3 kSize{2.0f, 0.12f, 1.1f};
  AddScenery(
      parent, "Mats",
      [=](MeshBuilder& mesh) {
        const auto in = mesh.At(spot.position, spot.yaw);
        for (int mat = 0; mat < mats; ++mat) {
          const float y = kSize.y * (mat + 0.5f);
          // Slides the mats out of line in a repeating pattern of three: mats 0, 1 and 2 get
          // -0.03, 0 and 0.03, and mat 3 starts over. It depends on the index alone, so a stack
          // looks the same every time it is built.
          const float shift = 0.03f * ((mat * 7) % 3 - 1);
          mesh.Paint(mat % 2 ? kMat : Shaded(kMat, 0.9f))
              .BevelledBox({shift, y, -shift}, kSize - Vec3{0.02f, 0.01f, 0.02f}, 0.04f);
          // A handle on each end.
          mesh.Paint(kIron);
          for (const float x : {-kSize.x / 2 - 0.005f + shift, kSize.x / 2 + 0.005f + shift})
            mesh.Box({x, y, -shift}, {0.012f, 0.03f, 0.3f});
        }
      },
      nullptr, kIndoorsDistance);
  // The 0.05 of margin at each side takes in the slid mats and their handles, which reach 1.041
  // from the middle against the box's 1.05. `mats` should be at least 1, since zero gives a box
  // with no height.
  AddSolid(parent, spot, {0, kSize.y * mats / 2, 0}, {kSize.x + 0.1f, kSize.y * mats, kSize.z + 0.1f});
}

void AddCones(Object& parent, const Vec3& foot) {
  AddScenery(
      parent, "Cones",
      [foot](MeshBuilder& mesh) {
        for (int cone = 0; cone < 5; ++cone) {
          const Vec3 at = foot + kUp * (0.035f * cone);
          mesh.Paint(kOrange).Cone(at + kUp * 0.02f, 0.11f, 0.025f, 0.28f, 10);
          mesh.Paint(kSnow).Cone(at + kUp * 0.15f, 0.066f, 0.052f, 0.05f, 10);
          // Only the lowest cone shows a base plate; the others sit over the one beneath.
          if (cone == 0) mesh.Paint(kOrange).Box(at + kUp * 0.01f, {0.26f, 0.02f, 0.26f}, side::kNoBottom);
        }
      },
      nullptr, kIndoorsDistance);
  // The top cone starts 0.14 up and its tip is 0.30 above that, which gives the height of 0.44.
  AddSolid(parent, foot + kUp * 0.22f, {0.26f, 0.44f, 0.26f}, kBarrier);
}

void AddNetPosts(Object& parent, const Vec3& foot) {
  // The callback can use this without capturing it because it is a constant read by value; binding
  // a reference to it there would need a capture.
  constexpr float kPost = 2.5f;
  AddScenery(
      parent, "NetPosts",
      [foot](MeshBuilder& mesh) {
        // `foot` is under the first post, not midway between the two, which is why the net and the
        // solid are shifted by 0.17 in x.
        for (const float x : {0.f, 0.35f}) {
          const Vec3 at = foot + Vec3{x, 0, 0};
          mesh.Paint(kCart).Lathe(at, {{0.14f, 0}, {0.14f, 0.05f}, {0.045f, 0.08f}, {0.045f, kPost}}, 10);
          mesh.Paint(kIron).Cylinder(at + kUp * kPost, 0.05f, 0.05f, 10);
          mesh.Paint(kLemon).Cylinder(at + kUp * 2.2f, 0.05f, 0.06f, 10);
        }
        // The net, rolled and tied, leaning against the posts.
        mesh.Paint(kInk).Tube({foot + Vec3{0.17f, 0.1f, 0.15f}, foot + Vec3{0.17f, 1.9f, 0.08f}}, {0.09f}, 8);
        mesh.Paint(kSnow).Tube({foot + Vec3{0.17f, 1.88f, 0.08f}, foot + Vec3{0.17f, 1.98f, 0.08f}}, {0.1f},
                               8);
      },
      nullptr, kIndoorsDistance);
  AddSolid(parent, foot + Vec3{0.17f, kPost / 2, 0.05f}, {0.6f, kPost, 0.4f}, kBarrier);
}

void AddScoreTable(Object& parent, const Spot& spot) {
  constexpr Vec3 kTop{1.2f, 0.72f, 0.5f};
  AddScenery(
      parent, "ScoreTable",
      [=](MeshBuilder& mesh) {
        const auto in = mesh.At(spot.position, spot.yaw);
        mesh.Paint(kWoodLight).BevelledBox({0, kTop.y - 0.02f, 0}, {kTop.x, 0.04f, kTop.z}, 0.01f);
        mesh.Paint(kCart);
        for (const float x : {-kTop.x / 2 + 0.06f, kTop.x / 2 - 0.06f}) {
          mesh.Rod({x, 0, -kTop.z / 2 + 0.05f}, {x, kTop.y - 0.04f, -kTop.z / 2 + 0.05f}, 0.015f, 5);
          mesh.Rod({x, 0, kTop.z / 2 - 0.05f}, {x, kTop.y - 0.04f, kTop.z / 2 - 0.05f}, 0.015f, 5);
        }
        // The flip board: a frame leaning back, with a red card and a white card on each side of its rings.
        const auto board = mesh.At({0, kTop.y, 0}, Euler(-12, 0, 0));
        mesh.Paint(kIron).Box({0, 0.22f, 0}, {0.62f, 0.44f, 0.03f});
        for (const auto& [x, color] : {std::pair{-0.15f, kCrimson}, std::pair{0.15f, kBlue}}) {
          mesh.Paint(color).Box({x, 0.2f, 0.02f}, {0.26f, 0.34f, 0.01f});
          // Card and number are stepped forward so that no faces share a plane: the frame ends at
          // z = 0.015, the coloured card at 0.025, and the white one starts at 0.026.
          mesh.Paint(kSnow).Box({x, 0.2f, 0.028f}, {0.12f, 0.2f, 0.004f});
        }
        mesh.Paint(kSteel);
        for (const float x : {-0.24f, -0.06f, 0.06f, 0.24f})
          mesh.Cylinder({x, 0.42f, 0.02f}, 0.012f, 0.03f, 6);
      },
      nullptr, kIndoorsDistance);
  AddScenery(
      parent, "ScoreTableThings",
      [=](MeshBuilder& mesh) {
        // The origin is raised to the table top, so the heights below are measured from its
        // surface.
        const auto in = mesh.At(spot.position + kUp * kTop.y, spot.yaw);
        mesh.Paint(kSkyBlue).Box({-0.42f, 0.01f, 0.1f}, {0.24f, 0.02f, 0.32f});
        mesh.Paint(kSnow).Box({-0.42f, 0.023f, 0.1f}, {0.2f, 0.006f, 0.26f});
        mesh.Paint(kSteel).Sphere({0.45f, 0.025f, 0.12f}, 0.025f, 8, 5);
        mesh.Paint(kCrimson).Tube({{0.45f, 0.02f, 0.12f}, {0.38f, 0.005f, 0.05f}, {0.5f, 0.005f, -0.05f}},
                                  {0.004f}, 3);
      },
      nullptr, kIndoorsDistance);
  AddSolid(parent, spot, {0, kTop.y / 2, 0}, {kTop.x, kTop.y, kTop.z}, kBarrier);
}

void AddPennant(Object& parent, const Spot& spot, const Color& color, const Color& edge) {
  AddScenery(
      parent, "Pennant",
      [=](MeshBuilder& mesh) {
        // In the spot's frame, flat on the wall and standing a little off it, facing the room.
        const auto in = mesh.At(spot.position, spot.yaw + 180);
        const auto flag = [&mesh](const Vec3& a, const Vec3& b, const Vec3& c) {
          // Both ways round, so that it shows whichever way it winds.
          mesh.Triangle(a, b, c).Triangle(c, b, a);
        };
        mesh.Paint(edge);
        flag({-0.5f, 0, -0.012f}, {0, -1.3f, -0.012f}, {0.5f, 0, -0.012f});
        mesh.Paint(color);
        flag({-0.42f, -0.05f, -0.018f}, {0, -1.15f, -0.018f}, {0.42f, -0.05f, -0.018f});
        mesh.Paint(kWood).Box({0, 0.02f, -0.02f}, {1.1f, 0.04f, 0.04f});
      },
      nullptr, kIndoorsDistance);
}

}  // namespace content::campus
