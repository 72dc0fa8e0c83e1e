/*
 * Gathers the scene's solids into a baked mesh, answers questions about it, and moves the agents
 * over it. The query is made on first use and replaced by a later Bake; points found on the mesh
 * are then dropped onto the physical floor. In a frame, MoveAgents first notes where everyone is
 * and only then lets the agents walk.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavBake.h"
#include "engine/navigation/NavRoute.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

template <class T>
void AppendSolids(const Scene& scene, std::vector<Convex>& solids) {
  for (const T* collider : scene.FindAll<T>()) {
    if (collider->IsEnabled() && collider->shapesNavMesh && collider->IsScenery()) {
      solids.push_back(collider->WorldShape());
    }
  }
}

}  // namespace

NavMesh::NavMesh(Scene& scene) : SceneSystem(scene) {}
NavMesh::~NavMesh() = default;

void NavMesh::Bake() {
  constexpr float kFarthest = 150;
  Bake(Vec3{-kFarthest}, Vec3{kFarthest});
}

void NavMesh::Bake(const Vec3& low, const Vec3& high) {
  std::vector<Convex> solids;
  AppendSolids<BoxCollider>(GetScene(), solids);
  AppendSolids<CapsuleCollider>(GetScene(), solids);
  AppendSolids<SphereCollider>(GetScene(), solids);

  // Starting inside out lets the first solid set both corners. A floor centred at -0.5 with an
  // extent of 0.5 gives heights from -1 to 1, as kUp adds a metre above it.
  Vec3 solidsLow = high;
  Vec3 solidsHigh = low;
  for (const Convex& solid : solids) {
    solidsLow = glm::min(solidsLow, solid.center - solid.Extent());
    solidsHigh = glm::max(solidsHigh, solid.center + solid.Extent() + kUp);
  }
  _low = glm::max(low, solidsLow);
  _high = glm::min(high, solidsHigh);
  // The query exists even over a null mesh, so an empty level is not baked again at each call.
  // References from an earlier Query() end here.
  _query = std::make_unique<NavQuery>(BakeNavMesh(solids, _low, _high));
}

std::pair<Vec3, Vec3> NavMesh::Extent() {
  Query();
  return {_low, _high};
}

NavQuery& NavMesh::Query() {
  if (!_query) Bake();
  return *_query;
}

Vec3 NavMesh::OnFloor(const Vec3& point) {
  constexpr float kTolerance = 0.4f;
  // Looks from 0.4 above the point to 0.4 below it; where there is no floor, the mesh's own height
  // stays.
  const auto floor = GetScene().Use<Physics>().FloorBelow(point + kUp * kTolerance, 2 * kTolerance);
  return {point.x, floor.value_or(point.y), point.z};
}

std::optional<Vec3> NavMesh::SamplePosition(const Vec3& point, float maxDistance) {
  // The mesh floats a little above the floor.
  constexpr float kFloat = 0.2f;
  const auto nearest = Query().Nearest(point, Vec3{maxDistance} + kUp * kFloat);
  if (!nearest) return std::nullopt;
  const Vec3 position = OnFloor(nearest->position);
  // The search box reaches farther at its corners: with a limit of 1, a point 0.9 off along both x
  // and z is 1.27 away and is refused.
  return Distance(position, point) <= maxDistance ? std::optional{position} : std::nullopt;
}

NavPath NavMesh::FindPath(const Vec3& from, const Vec3& to) {
  NavRoute route;
  route.Plan(Query(), from, to);
  if (!route.Exists()) return {};
  NavPath path{{OnFloor(route.Position())}, route.IsComplete()};
  for (const Vec3& corner : route.Corners()) path.corners.push_back(OnFloor(corner));
  return path;
}

void NavMesh::MoveAgents(float seconds) {
  if (seconds <= 0) return;
  std::vector<NavAgent*> agents = GetScene().FindAll<NavAgent>();
  std::erase_if(agents, [](const NavAgent* agent) { return !agent->IsLive(); });

  // The crowd keeps a span of this list, so it must be complete before the crowd is made and must
  // outlive it. Positions are those from before anyone walks.
  std::vector<Passerby> everyone;
  for (const NavAgent* agent : agents) {
    everyone.push_back({&agent->Owner(), agent->Owner().Position(), agent->Velocity()});
  }
  for (const CharacterController* walker : GetScene().FindAll<CharacterController>()) {
    everyone.push_back({&walker->Owner(), walker->Owner().Position(), Vec3{0}});
  }
  Crowd crowd{everyone};
  for (NavAgent* agent : agents) agent->Walk(seconds, crowd);
}

}  // namespace engine
