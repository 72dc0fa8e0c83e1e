#include "content/scenes/school/Ball.h"

#include "content/Palette.h"
#include "content/campus/Spots.h"
#include "content/scenes/common/Volumes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/Tags.h"
#include "game/player/Basketball.h"

namespace content {
namespace {

// Metres. The volume reaches a little beyond arm's length, so that she need not stand on the ball.
constexpr float kRadius = 0.12f;
constexpr float kReach = 0.9f;
// Heavier than a real ball, so that her throw carries across the gym and not over it.
constexpr float kKilograms = 1.2f;
constexpr float kBounce = 0.6f;
constexpr float kSeamWidth = 0.006f;
constexpr int kSeamSegments = 24;

// A circle round the ball, tilted about x by `tilt` degrees and then turned about y by `turn`.
std::vector<Vec3> SeamPath(float tilt, float turn) {
  const Quat rotation = Euler(0, turn, 0) * Euler(tilt, 0, 0);
  std::vector<Vec3> path;
  for (int segment = 0; segment <= kSeamSegments; ++segment) {
    const float angle = 2 * kPi * static_cast<float>(segment) / kSeamSegments;
    path.push_back(rotation * Vec3{std::cos(angle), 0, std::sin(angle)} * (kRadius + kSeamWidth / 3));
  }
  return path;
}

MeshPtr BallMesh() {
  return MeshBuilder::Lazy([](MeshBuilder& ball) {
    ball.Paint(palette::kOrange).Sphere(Vec3{0}, kRadius, 18, 12);
    ball.Paint(palette::kInk).Outline(0);
    const std::vector<float> width(kSeamSegments + 1, kSeamWidth);
    ball.Tube(SeamPath(0, 0), width, 4);
    ball.Tube(SeamPath(90, 0), width, 4);
    ball.Tube(SeamPath(90, 90), width, 4);
  });
}

}  // namespace

void AddBall(School& school) {
  Object& ball = school.scene->Create("Ball", spots::kBall);
  ball.SetLayer(game::layer::kBarrier);
  // The solid comes first: it is the body's shape.
  ball.Add<SphereCollider>(kRadius);
  ball.Add<SphereCollider>(kReach).isTrigger = true;
  auto& body = ball.Add<Rigidbody>(kKilograms);
  body.bounciness = kBounce;
  AddMesh(ball, "Mesh", BallMesh());

  auto& basketball = ball.Add<game::Basketball>();
  DressPrompt(basketball);
  if (school.player.root) {
    basketball._playerHips = school.player.body.hips;
    basketball._rightHand = school.player.body.rightHand;
  }
}

}  // namespace content
