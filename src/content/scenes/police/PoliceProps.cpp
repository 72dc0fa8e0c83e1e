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

void DrawWheel(MeshBuilder& mesh, const Vec3& hub) {
  const auto wheel = mesh.At(hub, Euler(0, 0, 90));
  mesh.Paint(kInk).Cylinder({0, -0.11f, 0}, 0.33f, 0.22f, 12);
  mesh.Paint(kSteel).Cylinder({0, -0.115f, 0}, 0.19f, 0.23f, 8);
}

// A small white car with a black bonnet and doors, seen by its own +z as its front.
void DrawCar(MeshBuilder& mesh) {
  constexpr float kLength = 4.2f, kWidth = 1.75f;
  mesh.Paint(kSnow).BevelledBox({0, 0.62f, 0}, {kWidth, 0.6f, kLength}, 0.12f);
  mesh.Paint(kInk).BevelledBox({0, 0.63f, 1.2f}, {kWidth + 0.01f, 0.4f, 1.4f}, 0.1f);
  mesh.BevelledBox({0, 0.63f, -1.5f}, {kWidth + 0.01f, 0.4f, 0.9f}, 0.1f);
  mesh.Paint(kSnow).BevelledBox({0, 1.18f, -0.25f}, {kWidth - 0.12f, 0.55f, 2.1f}, 0.14f);
  mesh.Paint(Rgb(0x8FB7CF));
  mesh.Box({0, 1.2f, 0.82f}, {kWidth - 0.3f, 0.4f, 0.02f})
      .Box({0, 1.2f, -1.32f}, {kWidth - 0.3f, 0.38f, 0.02f});
  for (const float side : {-1.f, 1.f})
    mesh.Box({side * (kWidth / 2 - 0.05f), 1.2f, -0.25f}, {0.02f, 0.36f, 1.8f});
  mesh.Paint(kCrimson).Box({0, 0.95f, 0.3f}, {kWidth + 0.02f, 0.06f, 0.6f});
  mesh.Paint(kLampLight)
      .Glow(1)
      .Box({-0.6f, 0.7f, kLength / 2}, {0.3f, 0.14f, 0.04f})
      .Box({0.6f, 0.7f, kLength / 2}, {0.3f, 0.14f, 0.04f});
  mesh.Paint(kCrimson)
      .Box({-0.65f, 0.75f, -kLength / 2}, {0.25f, 0.12f, 0.04f})
      .Box({0.65f, 0.75f, -kLength / 2}, {0.25f, 0.12f, 0.04f});
  mesh.Glow(0).Paint(kIron).Box({0, 1.5f, -0.25f}, {1.1f, 0.06f, 0.32f});
  for (const float x : {-0.78f, 0.78f}) {
    for (const float z : {-1.35f, 1.35f}) DrawWheel(mesh, {x, 0.33f, z});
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
    Object& lamp = car.AddChild(name, {x, 1.6f, -0.25f});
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
