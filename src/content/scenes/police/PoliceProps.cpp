#include "content/scenes/police/PoliceProps.h"

#include <cmath>

#include "content/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using namespace palette;

// Seconds for the two roof lamps to take a turn each.
constexpr float kFlashSeconds = 0.7f;
constexpr float kTapeHeight = 0.85f;
constexpr Color kTapeYellow = Rgb(0xFFD43B);

Object& AddPiece(Object& parent, std::string name, const Spot& spot, std::function<void(MeshBuilder&)> draw) {
  Object& piece = parent.AddChild(std::move(name), spot.position);
  piece.SetLocalRotation(Euler(0, spot.yaw, 0));
  piece.Add<MeshRenderer>(MeshBuilder::Lazy(std::move(draw)));
  return piece;
}

// Metres of the car, seen by its own +z as its front: half its length and width, its wheels, the top of
// its body at the windows' foot, and the roof.
constexpr float kHalfLength = 2.1f, kHalfWidth = 0.85f;
constexpr float kAxle = 1.32f, kWheelRadius = 0.33f, kTrack = 0.74f;
constexpr float kBelt = 0.9f, kRoofTop = 1.42f;
constexpr Color kBody = Rgb(0x23262F);
constexpr Color kTyre = Rgb(0x2B2B30);
constexpr Color kCarGlass = Rgb(0x8FB7CF);

// The tyre round its hub, with a wheel of steel in it, turned to roll along z.
void DrawWheel(MeshBuilder& mesh, const Vec3& hub, float outward) {
  const auto wheel = mesh.At(hub, Euler(0, 0, 90));
  mesh.Paint(kTyre).Lathe(Vec3{0},
                          {{0.21f, -0.11f},
                           {0.29f, -0.11f},
                           {kWheelRadius, -0.08f},
                           {kWheelRadius, 0.08f},
                           {0.29f, 0.11f},
                           {0.21f, 0.11f}},
                          16);
  // The wheel: a dished disc with five holes and a cap, on the side that faces out.
  const float face = outward * 0.09f;
  mesh.Paint(kSteel).Cylinder({0, face - 0.02f, 0}, 0.215f, 0.04f, 16);
  mesh.Paint(Shaded(kSteel, 0.7f));
  for (int hole = 0; hole < 5; ++hole) {
    const float turn = 2 * kPi * hole / 5;
    mesh.Cylinder({0.12f * std::cos(turn), face + 0.015f, 0.12f * std::sin(turn)}, 0.035f, 0.01f, 6);
  }
  mesh.Paint(kSnow).Cylinder({0, face + 0.015f, 0}, 0.06f, 0.02f, 10);
}

// The points of a wheel arch, from its back to its front along the body's foot.
void AddArch(std::vector<Vec2>& outline, float middle, float foot) {
  constexpr int kSteps = 8;
  constexpr float kArch = kWheelRadius + 0.06f;
  for (int step = 0; step <= kSteps; ++step) {
    const float turn = kPi * static_cast<float>(step) / kSteps;
    outline.push_back({middle - kArch * std::cos(turn), foot + (kArch - 0.04f) * std::sin(turn)});
  }
}

// The body's side, as (z, height) from the tail round the foot and over the bonnet to the windscreen.
std::vector<Vec2> BodySide() {
  constexpr float kFoot = 0.3f;
  std::vector<Vec2> side{{-kHalfLength + 0.05f, 0.36f}, {-kHalfLength + 0.2f, kFoot}};
  AddArch(side, -kAxle, kFoot);
  AddArch(side, kAxle, kFoot);
  side.insert(side.end(), {{kHalfLength - 0.2f, kFoot},
                           {kHalfLength, 0.4f},
                           {kHalfLength + 0.03f, 0.62f},
                           {kHalfLength - 0.1f, 0.76f},
                           {0.95f, kBelt - 0.02f},
                           {0.8f, kBelt},
                           {-1.35f, kBelt},
                           {-kHalfLength + 0.15f, kBelt - 0.06f},
                           {-kHalfLength - 0.02f, 0.72f}});
  return side;
}

// Draws an outline of (z, height) out across the car's width.
void DrawAcross(MeshBuilder& mesh, const std::vector<Vec2>& outline, float halfWidth) {
  const auto turned = mesh.At(Vec3{0}, 90);
  std::vector<Vec2> local;
  for (const Vec2& point : outline) local.push_back({-point.x, point.y});
  mesh.ExtrudeZ(local, -halfWidth, halfWidth);
}

void DrawCabin(MeshBuilder& mesh) {
  mesh.Paint(kSnow);
  DrawAcross(mesh, {{-1.35f, kBelt}, {0.8f, kBelt}, {0.12f, kRoofTop}, {-1.0f, kRoofTop}}, kHalfWidth - 0.1f);
  // Glass a centimetre proud of each face, drawn both ways round so that it shows whichever way it winds.
  mesh.Paint(kCarGlass).Glow(0.15f);
  const auto pane = [&mesh](const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    mesh.Quad(a, b, c, d).Quad(d, c, b, a);
  };
  const float side = kHalfWidth - 0.1f + 0.01f, low = kBelt + 0.06f, high = kRoofTop - 0.07f;
  for (const float x : {-side, side}) {
    // The windows lean in with the pillars at the ends.
    pane({x, low, -1.22f}, {x, high, -0.94f}, {x, high, -0.45f}, {x, low, -0.45f});
    pane({x, low, -0.35f}, {x, high, -0.35f}, {x, high, 0.06f}, {x, low, 0.62f});
  }
  // The windscreen and the rear window, along the cabin's slopes, as (z, height).
  const auto slope = [&](const Vec2& foot, const Vec2& top, bool front) {
    const Vec2 along = top - foot;
    const Vec2 out = glm::normalize(front ? Vec2{along.y, -along.x} : Vec2{-along.y, along.x}) * 0.01f;
    const Vec2 bottom = foot + along * 0.1f + out, upper = foot + along * 0.9f + out;
    const float w = kHalfWidth - 0.2f;
    pane({-w, bottom.y, bottom.x}, {-w, upper.y, upper.x}, {w, upper.y, upper.x}, {w, bottom.y, bottom.x});
  };
  slope({0.8f, kBelt}, {0.12f, kRoofTop}, true);
  slope({-1.35f, kBelt}, {-1.0f, kRoofTop}, false);
  mesh.Glow(0);
}

// A black patrol car with white doors and roof, its light bar, lamps and plates.
void DrawCar(MeshBuilder& mesh) {
  mesh.Paint(kBody);
  DrawAcross(mesh, BodySide(), kHalfWidth);
  DrawCabin(mesh);
  // The white doors, a centimetre proud of the black sides.
  mesh.Paint(kSnow);
  for (const float x : {-kHalfWidth - 0.005f, kHalfWidth + 0.005f})
    mesh.Box({x, 0.66f, -0.25f}, {0.01f, 0.44f, 1.9f});
  mesh.Paint(kIron);
  for (const float x : {-kHalfWidth - 0.015f, kHalfWidth + 0.015f}) {
    mesh.Box({x, 0.66f, -0.28f}, {0.01f, 0.42f, 0.02f});
    for (const float z : {-0.55f, 0.35f}) mesh.Box({x, 0.8f, z}, {0.02f, 0.03f, 0.14f});
  }
  // Bumpers, the grille, lamps and plates.
  mesh.Paint(Rgb(0x9AA0AA));
  for (const float z : {-kHalfLength - 0.02f, kHalfLength + 0.02f})
    mesh.BevelledBox({0, 0.38f, z}, {2 * kHalfWidth - 0.04f, 0.14f, 0.14f}, 0.04f);
  mesh.Paint(kIron).Box({0, 0.58f, kHalfLength + 0.02f}, {0.8f, 0.12f, 0.02f});
  mesh.Paint(kLampLight).Glow(1);
  for (const float x : {-0.62f, 0.62f}) mesh.Box({x, 0.62f, kHalfLength + 0.015f}, {0.34f, 0.12f, 0.03f});
  mesh.Paint(kCrimson);
  for (const float x : {-0.66f, 0.66f}) mesh.Box({x, 0.7f, -kHalfLength - 0.03f}, {0.28f, 0.12f, 0.03f});
  mesh.Glow(0).Paint(kLemon);
  for (const float z : {-kHalfLength - 0.1f, kHalfLength + 0.1f})
    mesh.Box({0, 0.38f, z}, {0.34f, 0.1f, 0.01f});
  // Mirrors on the doors, and the bar on the roof that carries the lamps.
  mesh.Paint(kBody);
  for (const float x : {-kHalfWidth - 0.08f, kHalfWidth + 0.08f})
    mesh.BevelledBox({x, 0.98f, 0.6f}, {0.14f, 0.1f, 0.06f}, 0.02f);
  mesh.Paint(kIron).BevelledBox({0, kRoofTop + 0.04f, -0.42f}, {1.2f, 0.08f, 0.3f}, 0.02f);
  for (const float x : {-kTrack - 0.06f, kTrack + 0.06f}) {
    for (const float z : {-kAxle, kAxle}) DrawWheel(mesh, {x, kWheelRadius, z}, x < 0 ? -1.f : 1.f);
  }
}

void SetScale(Object& target, float value) { target.SetLocalScale(Vec3{value}); }

// Each lamp is lit for half of the turn, the red one first.
ClipPtr Flashing() {
  AnimationClip flash{"Flash", kFlashSeconds};
  flash.loops = true;
  const float half = kFlashSeconds / 2, step = 0.02f;
  flash.Drive("Red", SetScale,
              {{0, 1}, {half - step, 1}, {half, 0.6f}, {kFlashSeconds - step, 0.6f}, {kFlashSeconds, 1}},
              Ease::kLinear);
  flash.Drive("Blue", SetScale,
              {{0, 0.6f}, {half - step, 0.6f}, {half, 1}, {kFlashSeconds - step, 1}, {kFlashSeconds, 0.6f}},
              Ease::kLinear);
  return flash.Share();
}

void DrawMarker(MeshBuilder& mesh, const Vec3& at, float yaw) {
  const auto tent = mesh.At(at, yaw);
  mesh.Paint(kTapeYellow).ExtrudeZ({{-0.09f, 0}, {0, 0.2f}, {0.09f, 0}}, -0.07f, 0.07f);
  mesh.Paint(kInk).Box({0, 0.09f, 0.072f}, {0.06f, 0.08f, 0.004f});
}

}  // namespace

void AddPatrolCar(Object& parent, const Spot& spot) {
  Object& car = AddPiece(parent, "PatrolCar", spot, DrawCar);
  for (const auto& [name, color, x] : {std::tuple{"Red", kCrimson, -0.3f}, std::tuple{"Blue", kBlue, 0.3f}}) {
    Object& lamp = car.AddChild(name, {x, kRoofTop + 0.15f, -0.42f});
    lamp.Add<MeshRenderer>(MeshBuilder::Lazy([color = color](MeshBuilder& mesh) {
      mesh.Paint(color).Glow(1).BevelledBox(Vec3{0}, {0.5f, 0.14f, 0.26f}, 0.04f);
    }));
  }
  car.Add<Animator>(PlayOnShow(Flashing()));
}

void AddCordon(Object& parent, std::vector<Vec3> posts) {
  Object& cordon = parent.AddChild("Cordon");
  cordon.Add<MeshRenderer>(MeshBuilder::Lazy([posts = std::move(posts)](MeshBuilder& mesh) {
    for (const Vec3& post : posts) {
      mesh.Paint(kOrange).Cone(post, 0.18f, 0.03f, 0.55f, 8);
      mesh.Paint(kSnow).Cone(post + kUp * 0.22f, 0.115f, 0.085f, 0.1f, 8);
      mesh.Paint(kIron).Box(post + kUp * 0.01f, {0.38f, 0.02f, 0.38f});
      mesh.Paint(kSteel).Cylinder(post + kUp * 0.5f, 0.015f, kTapeHeight - 0.45f, 5);
    }
    // The tape sags a little between posts, and is striped.
    for (std::size_t at = 0; at + 1 < posts.size(); ++at) {
      const Vec3 from = posts[at] + kUp * kTapeHeight, to = posts[at + 1] + kUp * kTapeHeight;
      const float length = Distance(from, to);
      const int stripes = std::max(2, static_cast<int>(length / 0.25f));
      for (int stripe = 0; stripe < stripes; ++stripe) {
        const float a = static_cast<float>(stripe) / stripes, b = static_cast<float>(stripe + 1) / stripes;
        const Vec3 p = Lerp(from, to, a) - kUp * 0.12f * std::sin(kPi * a),
                   q = Lerp(from, to, b) - kUp * 0.12f * std::sin(kPi * b);
        mesh.Paint(stripe % 2 ? kInk : kTapeYellow);
        const Vec3 drop{0, 0.05f, 0};
        mesh.Quad(p - drop, p + drop, q + drop, q - drop).Quad(q - drop, q + drop, p + drop, p - drop);
      }
    }
  }));
}

void AddCoveredBody(Object& parent, const Spot& spot) {
  AddPiece(parent, "CoveredBody", spot, [](MeshBuilder& mesh) {
    // A sheet over someone lying on her side: lumps for the head, the shoulders, the hips and the feet.
    mesh.Paint(kSnow);
    mesh.Ellipsoid({0, 0.13f, 0.75f}, {0.2f, 0.15f, 0.18f}, 10, 5);
    mesh.Ellipsoid({0, 0.16f, 0.35f}, {0.3f, 0.17f, 0.26f}, 10, 5);
    mesh.Ellipsoid({0, 0.14f, -0.1f}, {0.3f, 0.16f, 0.36f}, 10, 5);
    mesh.Ellipsoid({0, 0.11f, -0.55f}, {0.24f, 0.12f, 0.3f}, 10, 5);
    mesh.Paint(Shaded(kSnow, 0.95f)).Ellipsoid({0, 0.03f, 0.05f}, {0.55f, 0.04f, 1.15f}, 12, 3);
    DrawMarker(mesh, {0.6f, 0, 0.4f}, 20);
  });
}

void AddLostBag(Object& parent, const Spot& spot) {
  AddPiece(parent, "LostBag", spot, [](MeshBuilder& mesh) {
    mesh.Paint(kNavy).BevelledBox({0, 0.14f, 0}, {0.42f, 0.28f, 0.14f}, 0.05f);
    mesh.Paint(kIron).Box({0, 0.3f, 0}, {0.2f, 0.04f, 0.03f});
    mesh.Paint(kRose).Box({0.12f, 0.16f, 0.075f}, {0.06f, 0.08f, 0.01f});
    mesh.Paint(kBlossom).Sphere({-0.16f, 0.26f, 0.075f}, 0.035f, 6, 4);
    DrawMarker(mesh, {0.45f, 0, 0.2f}, -15);
  });
}

}  // namespace content
