// Searches on a baked mesh, and the way that one walker has ahead. Internal to the engine.
#pragma once

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct NavPoint {
  dtPolyRef polygon = 0;
  Vec3 position{0};
};

class NavQuery {
 public:
  explicit NavQuery(std::shared_ptr<const dtNavMesh> mesh);

  // The nearest point on a polygon that reaches into the box of that half size.
  std::optional<NavPoint> Nearest(const Vec3& point, const Vec3& reach) const;
  // The nearest point, looking on the same storey first.
  std::optional<NavPoint> Snap(const Vec3& point) const;

  dtNavMeshQuery detour;
  dtQueryFilter filter;

 private:
  std::shared_ptr<const dtNavMesh> _mesh;
};

class NavRoute {
 public:
  NavRoute();

  // Without a way there it leads as near as it can; with no mesh near either end it is cleared.
  void Plan(NavQuery& query, const Vec3& from, const Vec3& to);
  // Shifts the end to a point close by without a new search. False when that can't be done.
  bool Retarget(NavQuery& query, const Vec3& to);
  void Clear() {
    _corners.clear();
    _cornerPolygons.clear();
  }
  // Goes as far toward the point as the mesh allows.
  void MoveToward(NavQuery& query, const Vec3& point);

  bool Exists() const { return !_corners.empty(); }
  bool IsComplete() const { return _complete; }
  Vec3 Position() const;
  // The turns still to come, ending with the end.
  const std::vector<Vec3>& Corners() const { return _corners; }
  float Length() const;

 private:
  void FindCorners(NavQuery& query);
  // After a step forward only the nearest corners are found afresh: the way on from a corner depends on
  // nothing behind it, so the rest is kept from the last full search. False when that can't be done.
  bool FindNearCorners(NavQuery& query);

  dtPathCorridor _corridor;
  std::vector<Vec3> _corners;
  // The polygon on which each corner leads on, and the polygons that the last full search went along.
  std::vector<dtPolyRef> _cornerPolygons;
  std::vector<dtPolyRef> _searched;
  bool _complete = false;
  Vec3 _lastShortcut{0};
};

}  // namespace engine
