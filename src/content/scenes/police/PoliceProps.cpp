#include "content/scenes/police/PoliceProps.h"

#include <cmath>

#include "content/Palette.h"
#include "content/props/Lettering.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using namespace palette;

Object& Put(Object& parent, std::string name, MeshPtr mesh, const Spot& spot) {
  Object& object = AddMesh(parent, std::move(name), std::move(mesh), nullptr, spot.position).Owner();
  object.SetLocalRotation(Euler(0, spot.yaw, 0));
  return object;
}

void DrawCarSide(MeshBuilder& mesh) {
  mesh.Paint(kSnow).Box({0, 0.6f, -0.85f}, {1.9f, 0.42f, 0.03f});
  props::DrawLettering(mesh.Paint(kNavy), "POLICE", {0, 0.6f, -0.875f}, 0.2f);
  mesh.Paint(kGlass).ExtrudeZ({{-0.95f, 0.92f}, {-0.66f, 1.32f}, {-0.05f, 1.32f}, {-0.05f, 0.92f}}, -0.77f, -0.7f);
  mesh.ExtrudeZ({{0.05f, 0.92f}, {0.05f, 1.32f}, {0.66f, 1.32f}, {0.95f, 0.92f}}, -0.77f, -0.7f);
  for (const float along : {-1.35f, 1.35f}) {
    mesh.Paint(kInk).Rod({along, 0.32f, -0.88f}, {along, 0.32f, -0.6f}, 0.32f, 14);
    mesh.Paint(kSteel).Rod({along, 0.32f, -0.9f}, {along, 0.32f, -0.8f}, 0.17f, 10);
  }
}

// Its length runs along x.
void DrawPatrolCar(MeshBuilder& mesh) {
  mesh.Paint(kNavy).BevelledBox({0, 0.56f, 0}, {4.2f, 0.62f, 1.7f}, 0.12f);
  mesh.Paint(kSnow).ExtrudeZ({{-1.15f, 0.85f}, {-0.75f, 1.4f}, {0.75f, 1.4f}, {1.15f, 0.85f}}, -0.75f, 0.75f);
  mesh.Paint(kGlass).ExtrudeZ({{-1.12f, 0.92f}, {-0.82f, 1.33f}, {0.82f, 1.33f}, {1.12f, 0.92f}}, -0.66f, 0.66f);
  mesh.Paint(kSteel).Box({0, 1.43f, 0}, {0.28f, 0.06f, 1.15f}).BevelledBox({0, 0.34f, 0}, {4.34f, 0.14f, 1.6f}, 0.04f);
  for (const float yaw : {0.0f, 180.0f}) {
    const auto half = mesh.At(Vec3{0}, yaw);
    DrawCarSide(mesh);
  }
  for (const float across : {-0.55f, 0.55f}) {
    mesh.Glow(1).Paint(kLampLight).Box({2.1f, 0.64f, across}, {0.04f, 0.14f, 0.32f});
    mesh.Paint(kCrimson).Box({-2.1f, 0.64f, across}, {0.04f, 0.12f, 0.32f});
  }
}

void AddBeacon(Object& car, const char* name, const Color& color, float across) {
  const MeshPtr lamp = MeshBuilder::Lazy(
      [color](MeshBuilder& mesh) { mesh.Paint(color).Glow(1).BevelledBox({0, 0.07f, 0}, {0.24f, 0.14f, 0.46f}, 0.04f); });
  AddMesh(car, name, lamp, nullptr, {0, 1.46f, across});
}

void DrawMarker(MeshBuilder& mesh, const Vec3& foot) {
  const auto marker = mesh.At(foot, 90);
  mesh.Paint(kLemon).ExtrudeZ({{-0.08f, 0}, {0, 0.2f}, {0.08f, 0}}, -0.09f, 0.09f);
}

void DrawTape(MeshBuilder& mesh, const Vec3& from, const Vec3& to) {
  constexpr float kStripe = 0.22f;
  const float length = Distance(from, to);
  const int stripes = static_cast<int>(length / kStripe);
  const auto along = mesh.At(from, YawOf(to - from));
  for (int stripe = 0; stripe < stripes; ++stripe) {
    const float done = (static_cast<float>(stripe) + 0.5f) / static_cast<float>(stripes);
    const float sag = 0.06f * std::sin(done * kPi);
    mesh.Paint(stripe % 3 == 1 ? kInk : kLemon)
        .Box({0, 0.85f - sag, length * done}, {0.008f, 0.07f, length / static_cast<float>(stripes)});
  }
}

}  // namespace

void AddPatrolCar(Object& parent, const Spot& spot) {
  static const MeshPtr body = MeshBuilder::Lazy(DrawPatrolCar);
  Object& car = Put(parent, "PatrolCar", body, {spot.position, spot.yaw - 90});
  AddBeacon(car, "Red", kBlood, -0.3f);
  AddBeacon(car, "Blue", kBlue, 0.3f);

  constexpr Vec3 kDim{0.8f};
  constexpr Vec3 kBright{1.35f, 1.6f, 1.2f};
  AnimationClip flashing{"Flashing", 0.7f, true};
  flashing.Scale("Red", {{0, kDim}, {0.35f, kBright}, {0.7f, kDim}})
      .Scale("Blue", {{0, kBright}, {0.35f, kDim}, {0.7f, kBright}});
  car.Add<Animator>(PlayOnShow(flashing.Share()));
}

void AddCordon(Object& parent, std::vector<Vec3> posts) {
  AddMesh(parent, "Cordon", MeshBuilder::Lazy([posts = std::move(posts)](MeshBuilder& mesh) {
            for (std::size_t index = 0; index < posts.size(); ++index) {
              const Vec3& post = posts[index];
              mesh.Paint(kOrange).Box(post + kUp * 0.02f, {0.36f, 0.04f, 0.36f}).Cone(post, 0.15f, 0.03f, 0.55f, 10);
              mesh.Paint(kSnow).Cone(post + kUp * 0.24f, 0.102f, 0.078f, 0.11f, 10).Cylinder(post, 0.02f, 0.92f);
              if (index > 0) DrawTape(mesh, posts[index - 1], post);
            }
          }));
}

void AddCoveredBody(Object& parent, const Spot& spot) {
  static const MeshPtr sheet = MeshBuilder::Lazy([](MeshBuilder& mesh) {
    // Along the body from the feet: the place, and the half width and height of the sheet there.
    constexpr Vec3 kProfile[] = {{-0.95f, 0.3f, 0.01f}, {-0.78f, 0.34f, 0.19f}, {-0.6f, 0.34f, 0.12f}, {-0.1f, 0.4f, 0.18f},
                                 {0.35f, 0.43f, 0.22f}, {0.52f, 0.36f, 0.14f}, {0.7f, 0.34f, 0.23f},  {0.95f, 0.3f, 0.01f}};
    std::vector<std::vector<Vec3>> rings;
    for (const Vec3& cut : kProfile) {
      auto& ring = rings.emplace_back();
      for (const Vec2 point : {Vec2{-1, 0.02f}, {-0.62f, 0.2f}, {-0.35f, 0.9f}, {0, 1}, {0.35f, 0.9f}, {0.62f, 0.2f}, {1, 0.02f}}) {
        ring.emplace_back(point.x * cut.y, 0.01f + point.y * cut.z, cut.x);
      }
    }
    mesh.Paint(kSnow).Loft(rings, {.closed = false});
    DrawMarker(mesh, {0.65f, 0, 0.4f});
  });
  Put(parent, "CoveredBody", sheet, spot);
}

void AddLostBag(Object& parent, const Spot& spot) {
  static const MeshPtr bag = MeshBuilder::Lazy([](MeshBuilder& mesh) {
    mesh.Paint(kNavy).BevelledBox({0, 0.14f, 0}, {0.42f, 0.28f, 0.15f}, 0.04f);
    mesh.Paint(kSteel).Tube({{-0.11f, 0.26f, 0}, {-0.08f, 0.38f, 0.03f}, {0.08f, 0.38f, 0.03f}, {0.11f, 0.26f, 0}}, {0.012f});
    mesh.Paint(kPink).Sphere({0.16f, 0.17f, 0.09f}, 0.035f);
    DrawMarker(mesh, {0.45f, 0, 0.1f});
  });
  Put(parent, "LostBag", bag, spot);
}

}  // namespace content
