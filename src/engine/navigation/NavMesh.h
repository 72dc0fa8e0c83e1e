#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

class NavQuery;

struct NavPath {
  // From the start to the end, on the floor. Empty when either is far from anywhere walkable.
  std::vector<Vec3> corners;
  // False when it only leads as near to the goal as one can get.
  bool complete = false;
};

// Where people can walk: worked out from the scene's active scenery colliders (see Collider::IsScenery and
// shapesNavMesh). It keeps 0.3 from walls and edges, needs 1.5 of headroom, and takes steps of 0.3 and
// slopes of 45 degrees; doors should be 1.2 wide. The same level is only baked once in a run of the app.
class NavMesh final : public SceneSystem {
 public:
  explicit NavMesh(Scene& scene);
  ~NavMesh() override;

  // Call it once the level stands, so that the work is done while loading; otherwise the first query does
  // it. Time goes with the area, so give the corners of the part that is walked on if the level is larger.
  void Bake();
  void Bake(const Vec3& low, const Vec3& high);

  // The nearest walkable point within that distance.
  std::optional<Vec3> SamplePosition(const Vec3& point, float maxDistance);
  NavPath FindPath(const Vec3& from, const Vec3& to);

  // The lowest and highest corners of the box that the mesh covers: everywhere that anyone could walk.
  std::pair<Vec3, Vec3> Extent();

  // For the main loop: walks every agent through this frame.
  void MoveAgents(float seconds);

  // For agents.
  NavQuery& Query();
  // The mesh only roughly follows the floor: this is the point of the real floor under one of its points.
  Vec3 OnFloor(const Vec3& point);

 private:
  std::unique_ptr<NavQuery> _query;
  Vec3 _low{0};
  Vec3 _high{0};
};

}  // namespace engine
