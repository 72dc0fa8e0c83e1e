#include "game/students/NpcRandomMove.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"

namespace game {
namespace {

// Metres: how far from the random point a walkable one may be.
constexpr float kSampleReach = 1;

}  // namespace

std::optional<Vec3> NpcRandomMove::RandomPoint(Scene& scene, const Vec3& center, float reach) {
  const Vec3 point = center + scene.Use<Random>().InsideUnitSphere() * reach;
  return scene.Use<NavMesh>().SamplePosition(point, kSampleReach);
}

void NpcRandomMove::Start() {
  agent = Require<NavAgent>();
  _anim = Get<Animator>();
}

// A point that lies off the walkable floor is dropped, and the next frame draws another.
void NpcRandomMove::Update() {
  if (_anim) _anim->SetFloat("Move", glm::length(agent->Velocity()));
  if (agent->RemainingDistance() > agent->stoppingDistance) return;
  if (const auto point = RandomPoint(GetScene(), centrePoint->Position(), range))
    agent->SetDestination(*point);
}

}  // namespace game
