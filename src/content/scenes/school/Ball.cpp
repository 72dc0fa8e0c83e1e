#include "content/scenes/school/Ball.h"

#include "content/Palette.h"
#include "content/campus/GymKit.h"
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
MeshPtr BallMesh() {
  return MeshBuilder::Lazy([](MeshBuilder& ball) { campus::DrawBasketball(ball, Vec3{0}, kRadius, 18, 24); });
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
